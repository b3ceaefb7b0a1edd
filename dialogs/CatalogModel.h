#pragma once

#include <array>
#include <string>
#include <string_view>

#include "GameSession.h"
#include "ThemeInfo.h"

namespace tikirama {

// One game of the catalog: its name, a line about it, and the payoff-table
// sheet whose wild symbol (symbol 0) is its icon. Where the sheet cannot be
// read, the front end shows the main window's icon instead.
struct CatalogEntry {
  std::string Name;
  std::string Description;
  std::string IconSheetPath;
};

// Help > Catalog: a modal window listing the three games of the product, each
// with its icon and a one-line description. OK or Escape closes it.
class CatalogModel {
 public:
  static constexpr std::string_view Caption = "Catalog";
  static constexpr std::string_view OkCaption = "&OK";

  explicit CatalogModel(const GameSession& session);

  const std::string& Heading() const { return heading_; }
  const std::array<CatalogEntry, ThemeCount>& Entries() const { return entries_; }

 private:
  std::string heading_;
  std::array<CatalogEntry, ThemeCount> entries_;
};

}  // namespace tikirama
