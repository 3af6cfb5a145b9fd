/*
 * Ends the process with a message on standard error.
 */
#include "dorun/LogicalResult.h"

#include <cstdio>
#include <cstdlib>

void dorun::report_fatal_error(const Twine& message) {
  std::fprintf(stderr, "fatal error: %s\n", message.str().c_str());
  std::abort();
}
