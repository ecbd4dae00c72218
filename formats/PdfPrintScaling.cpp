#include "formats/PdfPrintScaling.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

QByteArray WithNoPrintScaling(const QByteArray &pdf)
{
    try {
        QPDF document;
        // Warnings about a damaged input are libqpdf's to repair, not ours to print.
        document.setSuppressWarnings(true);
        document.processMemoryFile("tranchel.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle root = document.getRoot();
        QPDFObjectHandle preferences = root.getKey("/ViewerPreferences");
        if (!preferences.isDictionary()) {
            preferences = QPDFObjectHandle::newDictionary();
            root.replaceKey("/ViewerPreferences", preferences);
        }
        preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(bytes->getBuffer()), qsizetype(bytes->getSize()));
    } catch (const std::exception &e) {
        throw Exception(QCoreApplication::translate("PdfPrintScaling", "Document PDF illisible\u00a0: %1")
                            .arg(QString::fromLocal8Bit(e.what())));
    }
}
