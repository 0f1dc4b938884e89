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

// The first `limit` bytes of a regular file (links followed), or nothing when
// the file is missing, is no regular file or cannot be read.
std::optional<Content> readRegular(const QString& path, qint64 limit);

// Replaces the file with `bytes`: written beside it, flushed to the disk and
// then renamed over it, so a reader sees the old file or the new one, never a
// part. The new file keeps the old one's permissions. Through the user's own
// link the link's target is replaced. Where the folder admits no new file the
// file is rewritten in place, with its old bytes put back on any failure.
// Returns the reason on failure, else an empty text.
QString replace(const QString& path, const QByteArray& bytes);

// Appends `bytes` as one piece, created when missing: on any failure the file
// is cut back to its old length (or removed again when this call made it).
// Returns the reason on failure, else an empty text.
QString append(const QString& path, const QByteArray& bytes);

}  // namespace velora::files
