// Reading and writing the program's own small text files (the settings file
// and the test log) in a folder that others may share: only regular files are
// opened, nothing can block on a pipe or a device, a symbolic link is written
// through only when it belongs to the user running the program, and a failed
// write leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace velora::files {

// A path as the file system spells it. Its bytes need not be UTF-8 (a folder
// named in Latin-1), which a QString cannot carry back unchanged, so every
// file of the program is reached through these bytes.
class Path {
public:
    Path() = default;
    // A name the program or the user wrote, encoded as the toolkit encodes names.
    Path(const QString& name);  // implicit: any name written as text is a path
    static Path fromNative(const QByteArray& bytes);

    const QByteArray& native() const { return bytes_; }
    bool isEmpty() const { return bytes_.isEmpty(); }
    // `name` in this folder.
    Path file(const QString& name) const;
    // For a message: valid UTF-8 as it is, each other byte read as Windows-1250
    // (Latin-1 and it agree on the accented letters of Czech folder names).
    QString shown() const;
    // For the toolkit's file classes; not the same file where the bytes are not UTF-8.
    QString name() const;

    friend bool operator==(const Path& a, const Path& b) { return a.bytes_ == b.bytes_; }

private:
    QByteArray bytes_;
};

// The current folder, byte for byte as the system gives it.
Path currentFolder();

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
std::optional<Content> readRegular(const Path& path, qint64 limit);

// The same file read piece by piece, at most `limit` bytes in all, each
// piece handed to `take`, which returns false to stop: false when the file is
// missing, is no regular file or cannot be read. `more` tells whether the
// limit left some of the file unread.
bool readRegularPieces(const Path& path, qint64 limit, const std::function<bool(QByteArrayView piece)>& take,
                       bool* more = nullptr);

// Why the program will not write to `path` (something other than a regular
// file under it, another user's link on the way, a file made read-only), or
// an empty text when it would. Looks at the names only and opens nothing, so it cannot block.
QString refusal(const Path& path);

// Whether writing to `path` would replace a file that is there (through the
// user's own link, the link's target). Opens nothing.
bool replacesFile(const Path& path);

// Replaces the file with `bytes`: written into a file without a name in its
// folder (where the file system makes one) and flushed to the disk, then
// given the file's name (a new file) or a short hidden temporary name that
// is at once renamed over the old file. A reader sees the old file or the
// new one, never a part; a kill leaves nothing (at most, between that link
// and the rename, a temporary name that the next save into the folder or
// removeLeftovers removes); while the temporary file exists it is locked,
// so that no clean-up removes it from under the save; a name as
// long as the file system takes is saved. The new file keeps the old one's owner, group and permissions; one
// that the program may not give the old owner is not written. Through the user's own
// link the link's target is replaced. Where the folder admits no new file
// the save is refused: a rewrite in place cut off by a kill would leave a
// file that is neither the old nor the new one.
// Returns the reason on failure, else an empty text.
QString replace(const Path& path, const QByteArray& bytes);

// Appends `bytes` as one piece, created when missing, never to a file that
// has a second name (a hard link): on any failure the file
// is cut back to its old length (or removed again when this call made it).
// Returns the reason on failure, else an empty text.
QString append(const Path& path, const QByteArray& bytes);

// The name replace() gives a file for the moment before it takes the
// target's: ".velora-tmp-" and eight letters or digits.
bool isTemporaryName(const QByteArray& name);

// Removes what replace() can leave in `folder` when the program is killed:
// regular files of the user with a single name, named as isTemporaryName
// says, in the folder itself (no link to it is followed, nor any file's link
// out of it), that no save of another instance holds locked. Nothing else.
// replace() does the same in its own folder before it writes.
void removeLeftovers(const Path& folder);

// Whether replace() first writes a file without a name (the default). Off, it
// saves as on a file system that makes none (NFS, FAT): for the tests of that way.
void setNamelessFiles(bool on);

}  // namespace velora::files
