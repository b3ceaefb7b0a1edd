#include "BannerTextCommand.h"

#include "BannerFile.h"

namespace tikirama {

void ChangeBannerText(GameSession& s, BannerTextView& view, FileStore& files, MessageBoxes& messages) {
  bool confirmed = false;
  {
    BannerTextModel model(s);
    view.RunBannerText(model);
    confirmed = model.Confirmed();
  }
  if (confirmed) SaveBannerText(s, files, messages);
}

void SaveBannerText(GameSession& s, FileStore& files, MessageBoxes& messages) {
  s.BannerText = s.BannerEdit;
  const std::string path = BannerFilePath(s);
  if (const auto failure = WriteBannerFile(files, path, s.BannerText)) {
    messages.Warn("Banner Text Not Saved",
                  "The banner text could not be saved in the file " + path + " (" + *failure +
                      ").\n\nThe new text scrolls in the banner until the program ends; the file is "
                      "left as it was.");
  }
  s.BannerReady = 0;
}

}  // namespace tikirama
