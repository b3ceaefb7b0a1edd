#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace tikirama {

// The program takes no options besides --version and --help: every run starts
// with the same defaults. Called by main with the arguments after the
// program's name, before any window is made, so that both work without a
// display. Returns the exit status when the program ends here: 0 after the
// version or the usage, 2 for anything else given.
std::optional<int> AnswerCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                                     std::ostream& errors);

}  // namespace tikirama
