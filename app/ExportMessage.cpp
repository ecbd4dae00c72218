#include "app/ExportMessage.h"

#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TExportMessage::TExportMessage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("exportMessage"));
    FText = new QLabel(this);
    FOpen = new QPushButton(tr("Ouvrir"), this);
    FOpenFolder = new QPushButton(tr("Ouvrir le dossier"), this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(FText, 1);
    for (QPushButton *button : {FOpen, FOpenFolder}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        row->addWidget(button);
    }
    connect(FOpen, &QPushButton::clicked, this, [this] { Guarded([this] { Open(FFileName); }); });
    connect(FOpenFolder, &QPushButton::clicked, this,
            [this] { Guarded([this] { Open(QFileInfo(FFileName).absolutePath()); }); });
    hide();
}

void TExportMessage::ShowFile(const QString &fileName)
{
    FFileName = fileName;
    FText->setText(tr("Enregistré\u00a0: %1").arg(QFileInfo(fileName).fileName()));
    FText->setToolTip(QDir::toNativeSeparators(fileName));
    FOpen->show();
    FOpenFolder->show();
    show();
}

void TExportMessage::ShowPrinted(const QString &printerName)
{
    FFileName.clear();
    FText->setText(tr("Gabarit envoyé à l'imprimante «\u00a0%1\u00a0».").arg(printerName));
    FText->setToolTip(QString());
    FOpen->hide();
    FOpenFolder->hide();
    show();
}

QString TExportMessage::Text() const
{
    return FText->text();
}

void TExportMessage::Open(const QString &path)
{
    if (!ShellOpenFile(path))
        throw Exception(DesktopRefusalText(path));
}

QString DesktopRefusalText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("TExportMessage", "«\u00a0%1\u00a0» n'existe plus.")
            .arg(QDir::toNativeSeparators(path));
    return QCoreApplication::translate(
               "TExportMessage", "Le bureau n'a pas pu ouvrir «\u00a0%1\u00a0»\u00a0: aucune application "
                                 "ne lui est associée, ou le bureau ne répond pas.")
        .arg(QDir::toNativeSeparators(path));
}
