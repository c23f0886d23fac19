#include "library_list.h"

#include "ruvize32.h"

std::vector<std::string> TakeList(char** list) {
  std::vector<std::string> items;
  if (*list == nullptr) return items;
  char text[4096];
  char* cursor = nullptr;
  short code = 0;
  for (short type = 1; VurOvareGetListItem(type, *list, &cursor, text, sizeof text, &code) &&
                       text[0] != '\0';
       type = 2) {
    items.emplace_back(text);
  }
  VurOvareFreeList(list, &code);
  return items;
}
