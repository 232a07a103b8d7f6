// The shared library's own object: its code all comes from the API archive.
#include "sorafumi/sorafumi.h"
