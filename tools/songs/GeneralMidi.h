#pragma once

namespace tikirama::gm {

// General MIDI program numbers (counted from 0) of the instruments the songs use.
enum Program : int {
  Celesta = 8,
  Glockenspiel = 9,
  MusicBox = 10,
  Vibraphone = 11,
  Marimba = 12,
  Xylophone = 13,
  NylonGuitar = 24,
  SteelGuitar = 25,
  AcousticBass = 32,
  FingerBass = 33,
  FretlessBass = 35,
  Harp = 46,
  Strings = 48,
  VoiceOohs = 53,
  Trumpet = 56,
  Trombone = 57,
  BrassSection = 61,
  Flute = 73,
  PanFlute = 75,
  NewAgePad = 88,
  WarmPad = 89,
  ChoirPad = 91,
  HaloPad = 94,
  Kalimba = 108,
  SteelDrums = 114,
};

// Keys of the General MIDI percussion set on channel 10.
enum Drum : int {
  Kick = 36,
  SideStick = 37,
  Snare = 38,
  ClosedHat = 42,
  LowTom = 45,
  MidTom = 47,
  Crash = 49,
  Ride = 51,
  Tambourine = 54,
  Splash = 55,
  HighBongo = 60,
  LowBongo = 61,
  MuteConga = 62,
  OpenConga = 63,
  LowConga = 64,
  HighAgogo = 67,
  LowAgogo = 68,
  Cabasa = 69,
  Maracas = 70,
  Claves = 75,
  HighWoodBlock = 76,
  LowWoodBlock = 77,
  OpenTriangle = 81,
};

inline constexpr int DrumChannel = 9;  // channel 10 as musicians count

}  // namespace tikirama::gm
