/*
 * Builds a new model or path from the session for each command and hands it to the front end's
 * view.
 */
#include "HelpMenuCommands.h"

#include "Manual.h"

namespace tikirama {

void ShowAbout(const GameSession& s, AboutView& view) {
  AboutModel model(s);
  view.RunAbout(model);
}

void ShowCatalog(const GameSession& s, CatalogView& view) { view.RunCatalog(CatalogModel(s)); }

void OpenManual(const GameSession& s, ManualView& view) { view.ShowManual(ManualPath(s)); }

}  // namespace tikirama
