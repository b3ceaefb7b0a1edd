#include "BannerTextCommand.h"

#include "BannerFile.h"
#include "CustomBanner.h"

namespace tikirama {

void mnuBannerText_Click(GameSession& s, QWidget* parent, MessageBoxes& messages) {
  int result = QDialog::Rejected;
  {
    CustomBanner dialog(s, parent);
    result = dialog.exec();
  }
  if (result == QDialog::Accepted) SaveBannerText(s, messages);
}

void SaveBannerText(GameSession& s, MessageBoxes& messages) {
  s.BannerText = s.BannerEdit;
  const std::string path = BannerFilePath(s);
  if (const auto failure = WriteBannerFile(path, s.BannerText)) {
    messages.Warn("Banner Text Not Saved",
                  "The banner text could not be saved in the file " + path + " (" + *failure +
                      ").\n\nThe new text scrolls in the banner until the program ends; the file is "
                      "left as it was.");
  }
  s.BannerReady = 0;
}

}  // namespace tikirama
