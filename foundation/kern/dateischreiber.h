// dateischreiber.h: saving a file so that a failure never loses it.
//
// Projects, variants, components and settings are all saved this way: the
// new content goes into a temporary file beside the target, which is renamed
// over the target only when it is complete. The temporary file is named
// "<target>.quelneu-XXXXXX" (six random letters or digits; the target's name
// cut where the whole would pass 255 bytes) and locked (flock) while it is
// written; one that a killed save left behind carries no lock and is removed
// when the next save of that target starts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Replaces the file with `inhalt`. Until the rename the old file is untouched;
// on failure the temporary file is removed and std::runtime_error names the
// file and the reason. The folder must exist. The new file keeps the access
// rights of the old one (a new file is private to the user), and a target
// that is a symbolic link stays one: the file it points to is replaced.
void SchreibeDateiSicher(const std::string& dateiname, std::string_view inhalt);

// A content made piece by piece, so that a large file is never whole in
// memory: the function hands its pieces, in order, to the writer it is given.
using TDateiStuecke = std::function<void(const std::function<void(std::string_view)>& schreibe)>;
// Replaces the file as above with the pieces. What the function throws
// passes on once the temporary file is removed; the old file stays.
void SchreibeDateiSicher(const std::string& dateiname, const TDateiStuecke& stuecke);

// An exclusive lock (flock) on a file for a read-modify-write that ends with
// SchreibeDateiSicher, so that processes changing the same file one after the
// other each see the others' changes. A missing file is created empty (private
// to the user) to carry the lock. The lock is taken on the file the name
// stands for once it is held: a waiting process whose file was replaced in
// the meantime locks the new one. The lock ends with the object; it covers
// only processes that lock the file too. Throws std::runtime_error naming the
// file when it can neither be opened nor created.
class TDateiSperre {
 public:
  explicit TDateiSperre(const std::string& dateiname);
  ~TDateiSperre();
  TDateiSperre(const TDateiSperre&) = delete;
  TDateiSperre& operator=(const TDateiSperre&) = delete;

 private:
  int m_fd = -1;
};
