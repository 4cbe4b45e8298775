#include "app/Global.h"

Global& Global::instance() {
  static Global* global = new Global();  // never destroyed: screens may read it during exit
  return *global;
}
