#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class QMimeData;

// The names under which an enhanced metafile goes to the clipboard: the one an
// office suite on Linux looks for, and the one a vector editor looks for.
inline constexpr char EmfMimeOffice[] = "application/x-openoffice-emf;windows_formatname=\"Image EMF\"";
inline constexpr char EmfMime[] = "image/x-emf";

// The process's access to the system clipboard, made on first use and kept
// until the program ends (user-interface thread only). Opens are counted:
// only the outermost Close hands the content over. The first Empty of an
// opening replaces everything the clipboard held, text included, by what is
// set until the outermost Close.
class TClipboard {
public:
    static TClipboard &Instance();

    // Throws Exception "Impossible d'ouvrir le Presse-papiers : <system text>"
    // when the process has no clipboard (no display connection).
    void Open();
    void Close();
    // Empties the clipboard once per opening (further calls change nothing).
    void Empty();
    int OpenCount() const { return FOpenRefCount; }

    // One picture per call: open, empty, set, close (closed also on failure).
    void SetImage(const QImage &image);
    // formats: the names the bytes are offered under.
    void SetPictureBytes(const QByteArray &bytes, std::initializer_list<const char *> formats);

private:
    TClipboard();
    ~TClipboard();
    template <class F> void Transfer(F &&setData);

    int FOpenRefCount = 0;
    bool FEmptied = false;
    std::unique_ptr<QMimeData> FData; // the content being built while open
};
