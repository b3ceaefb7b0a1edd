// Resource numbers shared by the resource script and the program.
#pragma once

#define TIKIRAMA_ICON 1
