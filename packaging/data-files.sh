#!/usr/bin/env bash
# Prints the names of the data files the game reads from its program folder,
# one a line: the theme pictures, the sounds, the songs, the manual and the
# manual's pictures of each theme's symbols. The Windows cross build checks
# them beside its program and the Windows zips take them.
set -euo pipefail
printf '%s\n' TROPICAL.BMP TROPICAB.BMP CORAL.BMP CORALB.BMP SAFARI.BMP SAFARIB.BMP \
  TIKIR{0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,G}.WAV TIKIR{0,1,2}{0,1,2}.MID \
  TIKIRAMA.HLP {TROPICAL,CORAL,SAFARI}-{0..7}.PNG
