/*
 * Maps a Qt key code to a virtual key number: letters, digits and function keys by their offset in
 * a range, other known keys one by one, the rest to 0.
 */
#include "entry/teclas.h"

#include <Qt>

quint16 rTeclaVK(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return quint16('A' + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return quint16('0' + (k - Qt::Key_0));
  // Key_F3 is two past Key_F1, so it gives 0x70 + 2 = 114.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return quint16(vkF1 + (k - Qt::Key_F1));
  switch (k) {
  case Qt::Key_Backspace: return vkBACK;
  case Qt::Key_Tab:
  // Qt reports Shift+Tab as Backtab.
  case Qt::Key_Backtab: return vkTAB;
  case Qt::Key_Return:
  case Qt::Key_Enter: return vkRETURN;
  case Qt::Key_Shift: return vkSHIFT;
  case Qt::Key_Control: return vkCONTROL;
  case Qt::Key_Alt: return vkMENU;
  case Qt::Key_Escape: return vkESCAPE;
  case Qt::Key_Space: return vkSPACE;
  case Qt::Key_PageUp: return vkPRIOR;
  case Qt::Key_PageDown: return vkNEXT;
  case Qt::Key_End: return vkEND;
  case Qt::Key_Home: return vkHOME;
  case Qt::Key_Left: return vkLEFT;
  case Qt::Key_Up: return vkUP;
  case Qt::Key_Right: return vkRIGHT;
  case Qt::Key_Down: return vkDOWN;
  case Qt::Key_Insert: return vkINSERT;
  case Qt::Key_Delete: return vkDELETE;
  default: return 0;
  }
}
