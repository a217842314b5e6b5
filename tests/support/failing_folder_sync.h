// Makes every sync of a folder in the process fail while it lives, with an I/O error, as a disk
// that is being lost answers it. What the folder's names then say may be gone at the next start,
// so nothing that waits on such a sync may be taken for saved.
#pragma once

class FailingFolderSync {
 public:
  FailingFolderSync();
  FailingFolderSync(const FailingFolderSync&) = delete;
  FailingFolderSync& operator=(const FailingFolderSync&) = delete;
  ~FailingFolderSync();
};
