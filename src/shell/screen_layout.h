#pragma once
// Fixed places and colours of the working screen that several shell parts share.
namespace gyro {

// Palette numbers as the shell uses them.
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kLightgray = 7;
constexpr int kDarkgray = 8;
constexpr int kLightgreen = 10;
constexpr int kLightcyan = 11;
constexpr int kLightred = 12;
constexpr int kWhite = 15;

// The one-line text entry below the message box; 7 pixels per typed character.
constexpr int kEntryLeft = 0;
constexpr int kEntryTop = 30;
constexpr int kEntryRight = 145;
constexpr int kEntryBottom = 41;
constexpr int kEntryCharWidth = 7;
constexpr int kEntryMaxLength = 20;
// Typed characters may draw wider than their 7 pixels: what the entry draws and erases runs
// on to here, on the strip's rows, but never onto the disk or its rim.
constexpr int kEntryAreaRight = kEntryCharWidth * (kEntryMaxLength + 2);

// Menus are this wide and stand this far from the right edge.
constexpr int kMenuWidth = 165;
constexpr int kMenuMargin = 5;

// Keys the program tests for, as the keyboard delivers them (letters in capitals).
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEsc = 27;
constexpr int kKeyB = 66;
constexpr int kKeyQ = 81;

}  // namespace gyro
