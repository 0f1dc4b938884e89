// Reading and writing the program's own small text files (the settings file
// and the test log) in a folder that others may share: only regular files are
// opened, nothing can block on a pipe or a device, a symbolic link is written
// through only when it belongs to the user running the program, and a failed
// write leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velora::files {

struct Content {
    QByteArray bytes;    // at most the limit asked for
    bool more = false;   // the file goes on beyond them
};

// What a system error number means for a file being written, in Czech, in
// words of the program's own: the one place that turns errno into the reason
// a warning box gives (settings file, test log, saved picture, print file).
QString errorText(int error);

// The first `limit` bytes of a regular file (links followed), or nothing when
// the file is missing, is no regular file or cannot be read.
std::optional<Content> readRegular(const QString& path, qint64 limit);

// Why the program will not write to `path` (something other than a regular
// file under it, another user's link on the way), or an empty text when it
// would. Looks at the names only and opens nothing, so it cannot block.
QString refusal(const QString& path);

// Replaces the file with `bytes`: written beside it, flushed to the disk and
// then renamed over it, so a reader sees the old file or the new one, never a
// part. The new file keeps the old one's owner, group and permissions; one
// that the program may not give the old owner is not written. Through the user's own
// link the link's target is replaced. Where the folder admits no new file
// the save is refused: a rewrite in place cut off by a kill would leave a
// file that is neither the old nor the new one.
// Returns the reason on failure, else an empty text.
QString replace(const QString& path, const QByteArray& bytes);

// Appends `bytes` as one piece, created when missing, never to a file that
// has a second name (a hard link): on any failure the file
// is cut back to its old length (or removed again when this call made it).
// Returns the reason on failure, else an empty text.
QString append(const QString& path, const QByteArray& bytes);

// Removes what replace(path, ...) leaves when the program is killed during
// it: beside the file (the target of the user's own link), regular files of
// the user with a single name, named exactly as the temporary files are:
// the file's name, a point and six letters or digits. Nothing else.
void removeLeftovers(const QString& path);

}  // namespace velora::files
