// Old and variant forms of the characters of era and reign names, as
// documents write them (元祿, 寳永 and 寶永, 萬延, 應仁, 慶應, 元龜, 寶曆, 德治),
// each with the character the era table spells the name with.
#pragma once

#include <cstddef>

struct tagCharacterVariant {
  char32_t variant;
  char32_t table_form;
};

// Every traditional or variant form of a character that occurs in an era
// or reign name, the CJK compatibility ideographs among them.
extern const tagCharacterVariant Era_character_variants[];
extern const std::size_t kEraCharacterVariantCount;

// The table's form of `c`, or `c` itself when it is no variant.
char32_t Era_Table_Form(char32_t c);
