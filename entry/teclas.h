#pragma once
// Key codes as the entry kit's key hooks receive them: the virtual key numbers the
// stored hooks and forms were written against (Enter 13, Esc 27, arrows 37 to 40 …).
#include <QtGlobal>

enum : quint16 {
  vkBACK = 8,
  vkTAB = 9,
  vkRETURN = 13,
  vkSHIFT = 16,
  vkCONTROL = 17,
  vkMENU = 18,
  vkESCAPE = 27,
  vkSPACE = 32,
  vkPRIOR = 33,
  vkNEXT = 34,
  vkEND = 35,
  vkHOME = 36,
  vkLEFT = 37,
  vkUP = 38,
  vkRIGHT = 39,
  vkDOWN = 40,
  vkINSERT = 45,
  vkDELETE = 46,
  vkF1 = 0x70,
};

// rUTILteclaVK (entry/teclasform.h) turns a Qt key into one of these.
