/*
 * Copies everything the catalog shows out of the session and the theme table at construction, so
 * the model keeps no reference to the session.
 */
#include "CatalogModel.h"

#include "Blanks.h"

namespace tikirama {

namespace {

// In theme order, since the constructor pairs each line with the same row of ThemeTableRow.
constexpr std::array<const char*, ThemeCount> Descriptions = {
    "Tiki masks on a sunny island, with a bonus of Three Free Spins.",
    "A dive to the reef, where even one symbol on the first reel pays.",
    "Drums on the savanna, with the Spin 'til You Win! bonus.",
};

}  // namespace

CatalogModel::CatalogModel(const GameSession& session) : heading_("The games of " + session.ProductTitle) {
  for (int t = 0; t < ThemeCount; ++t) {
    const ThemeDescription& theme = ThemeTableRow(t);
    entries_[static_cast<std::size_t>(t)] = {TrimBlanks(theme.Name), Descriptions[static_cast<std::size_t>(t)],
                                             AppFile(session, TrimBlanks(theme.PayStem) + ".BMP")};
  }
}

}  // namespace tikirama
