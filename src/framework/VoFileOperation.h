#pragma once

#include <QStringList>

#include <functional>

// Turns the files and folders a user chose into the image files to import. Runs in
// the calling thread and may take long on a large tree: call it from a worker.
class VoFileOperation
{
public:
    // Called after each folder read with the files kept so far; setting *stop ends the
    // walk there.
    using ProgressBlock = std::function<void(const QStringList &found, bool *stop)>;
    // Called once, at the end of the walk or after a stop, with the files kept.
    using CompletionBlock = std::function<void(const QStringList &files)>;

    // Keeps the given files whose extension, in any case, is one of arrayFileType and,
    // with bFolderAllowed, expands the given folders: a folder's files first, then its
    // sub-folders, each in the natural name order of the user's locale ("2" before "10").
    // A given link is taken as the user's choice and followed; inside folders, links to
    // folders are never followed and each folder is read once, so no walk can loop,
    // and only regular files (or links to them) are kept. Hidden entries inside folders
    // are skipped unless bHiddenFileAllowed.
    static void importFilesFromArray(const QStringList &paths, const QStringList &arrayFileType,
                                     bool bFolderAllowed, bool bHiddenFileAllowed,
                                     const ProgressBlock &progressBlock,
                                     const CompletionBlock &completionBlock);
};
