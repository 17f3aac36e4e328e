// What the program sets for its own process before anything else runs.
#pragma once

namespace axilo {

// Ignores the file-size signal, as long-lived servers do: a write beyond the
// process's file-size limit (ulimit -f) then fails with "File too large"
// instead of killing the program mid-run with the run's files cut, and the
// engine ends the run as on a full disk. The engine library itself leaves
// the process's signals alone, so the program sets this.
void PrepareProcess();

}  // namespace axilo
