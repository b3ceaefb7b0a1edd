#include "BannerTextCommand.h"

#include "BannerFile.h"

namespace tikirama {

void ChangeBannerText(GameSession& s, BannerTextView& view, FileStore& files, MessageBoxes& messages) {
  bool changed = false;
  {
    BannerTextModel model(s, messages);
    view.RunBannerText(model);
    changed = model.Confirmed() && model.Changed();
  }
  // OK on the text as it was writes nothing: the file keeps its bytes, even
  // those the banner shows differently (a missing gap, say).
  if (changed) SaveBannerText(s, files, messages);
}

void SaveBannerText(GameSession& s, FileStore& files, MessageBoxes& messages) {
  s.BannerText = s.NewBannerText;
  const std::string path = BannerFilePath(s);
  const bool existed = files.Exists(path);
  if (const auto failure = WriteBannerFile(files, path, s.BannerText)) {
    messages.Warn("Banner Text Not Saved",
                  "The banner text could not be saved in the file " + path + " (" + *failure +
                      ").\n\nThe new text scrolls in the banner until the program ends" +
                      (existed ? "; the file is left as it was." : "."));
  }
  s.BannerReady = false;
}

}  // namespace tikirama
