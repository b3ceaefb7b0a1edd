#pragma once

#include "DialogViews.h"
#include "FileStore.h"
#include "GameSession.h"
#include "MessageBoxes.h"

namespace tikirama {

// Options > Banner Text: lets the player edit the banner text in the
// banner-text dialog. On OK the confirmed text becomes the banner text at
// once, is stored in the theme's banner file and the banner picture is rebuilt
// at the next tick from the unchanged scroll position. A dialog closed without
// OK changes nothing.
void ChangeBannerText(GameSession& s, BannerTextView& view, FileStore& files, MessageBoxes& messages);

// The part of the command after OK: BannerText := NewBannerText, the banner file
// is replaced, BannerReady := false. When the file cannot be written the player
// is told which file and why; the new text stays in use until the program
// ends and the old file keeps the previous text.
void SaveBannerText(GameSession& s, FileStore& files, MessageBoxes& messages);

}  // namespace tikirama
