// Standard output that is known to have arrived. A terminal tool that cannot
// write what it was asked for must say so: a full disk (/dev/full), a closed
// standard output or a failing pipe is a failure with status 1, never a
// silent success. A reader that goes away (sorafumi-cli | head) ends the
// program quietly by SIGPIPE, as it ends cat or grep.
#pragma once

#include <string>
#include <string_view>

// Call first in main: SIGPIPE back to its default action (a parent may have
// left it ignored), and standard input, output and error, when closed, held
// by /dev/null opened for reading, so that no file this program opens takes
// their numbers and a write to a closed standard output still fails.
void prepare_standard_streams();

// The stream (0, 1 or 2) was closed when the program started.
bool standard_stream_was_closed(int fd);

// Writes all of `bytes` to the file descriptor, again after an interruption
// or a short write. 0 when all arrived, else the errno of the failure.
int write_all(int fd, std::string_view bytes);

// Writes `text` to standard output at once (no buffer stays behind). Empty
// when it arrived; otherwise the cause, e.g. "No space left on device".
std::string write_standard_output(std::string_view text);

// Writes `reason` and a line end to standard error; 1, the status of a
// program that could not do what it was asked.
int fail_with(const std::string& reason);
