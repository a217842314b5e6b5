// Makes syncs of a folder in the process fail while it lives, with an I/O error, as a disk that
// is being lost answers them. What the folder's names then say may be gone at the next start, so
// nothing that waits on such a sync may be taken for saved.
#pragma once

class FailingFolderSync {
 public:
  enum class Which {
    Every,
    // Once the save's draft has been renamed into its place, so that the draft itself is made.
    AfterTheDraftIsPutInPlace,
  };

  explicit FailingFolderSync(Which which = Which::Every);
  FailingFolderSync(const FailingFolderSync&) = delete;
  FailingFolderSync& operator=(const FailingFolderSync&) = delete;
  ~FailingFolderSync();
};

// Makes syncs of the files of one name fail while it lives, with the error given, as a disk that
// has no room left for what it was to write answers them (ENOSPC).
class FailingFileSync {
 public:
  FailingFileSync(const char* name, int error);
  FailingFileSync(const FailingFileSync&) = delete;
  FailingFileSync& operator=(const FailingFileSync&) = delete;
  ~FailingFileSync();
};
