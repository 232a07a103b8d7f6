// A file replaced whole: what was there stays until the new content is
// safely on the disk. The content goes to a temporary file in the target's
// folder, is synced, and is renamed over the target in one step; on any
// failure the temporary file is removed and the old file is untouched. A
// kill by SIGINT, SIGTERM, SIGHUP or SIGXFSZ (a file size limit) removes the
// temporary file too; after SIGKILL it stays beside the target, hidden.
//
// A target that exists but is no regular file (/dev/null, /dev/full, a FIFO)
// is written in place, as there is nothing to keep; a symbolic link is
// followed, so that the file it names is replaced and the link stays.
#pragma once

#include <string>
#include <string_view>

// Empty when `path` now holds `content`; otherwise the cause from the
// system, e.g. "Is a directory", "No such file or directory",
// "Permission denied", "No space left on device".
std::string replace_file(const std::string& path, std::string_view content);
