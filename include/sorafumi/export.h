// libsorafumi: the mark of the names the shared library exports.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define SORAFUMI_API __attribute__((visibility("default")))
#else
#define SORAFUMI_API
#endif
