#include "app/GBKToUTF8.h"

#include <iconv.h>

#include <vector>

int GBKToUTF8(std::string& text) {
  iconv_t converter = iconv_open("UTF-8", "GBK");
  if (converter == reinterpret_cast<iconv_t>(-1)) return -1;
  // A GBK character is one or two bytes and never more than three in UTF-8: four times the input
  // is always enough.
  std::vector<char> out(text.size() * 4 + 1);
  char* in = text.data();
  size_t inLeft = text.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (result == static_cast<size_t>(-1) || inLeft != 0) return -1;
  text.assign(out.data(), outPtr);
  return 0;
}
