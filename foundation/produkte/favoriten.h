// favoriten.h: the user's favourite products, a UTF-8 text file of product
// IDs, one a line.
#pragma once

#include <string>
#include <vector>

class TFavoriten {
 public:
  // Replaces the list by the IDs of the file; blank lines are skipped and
  // every line is trimmed. A missing file gives an empty list, and so does
  // one that is no regular file or larger than 4 MiB (the reason goes to
  // the debug log).
  void ReadFromFile(const std::string& datei);
  // Writes the list through a temporary file and a rename; raises
  // std::runtime_error when that fails.
  void WriteToFile(const std::string& datei) const;
  const std::vector<std::string>& GetFavorites() const { return m_ids; }
  bool Contains(const std::string& id) const;
  // Appends the ID unless it is already there.
  void Add(const std::string& id);
  void Remove(const std::string& id);

 private:
  std::vector<std::string> m_ids;
};
