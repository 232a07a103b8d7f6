// The era-date entry of the strip: a date written in an era, a reign or a
// lunar year (天正10年6月2日, 旧暦2023年閏2月29日) taken to its civil date.
#pragma once

#include "app/toolkit/toolkit.h"

// Procedure of Enter in the field newvifi_018 and of its button newvbtn_019:
// converts the field's text, writes the civil date into the three date
// fields and shows it as the button "和暦表示" does, grid included. A refusal
// frames the field in red and says why in the message line, where a note
// also tells when the named era was not in force that day; a conversion
// without a note leaves the line empty.
void convert_era_date(WSCbase* w);
