#pragma once

#include <cstdio>
#include <string>

namespace tikirama::testing {

// What a shell command prints on its standard output, or "" when it cannot
// be started. The PulseAudio test and the sound benchmark ask pactl through it.
inline std::string CommandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    ::pclose(pipe);
  }
  return text;
}

}  // namespace tikirama::testing
