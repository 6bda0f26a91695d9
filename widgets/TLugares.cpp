#include "widgets/TLugares.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QFileInfo>
#include <QStorageInfo>

#include "model/util/TIni.h"
#include "widgets/TTratadorExcecoes.h"

std::vector<TLugar> TLugares::Listar()
{
    // The program's folder is its start-up folder (settings, Dados/, GRAVADAS/), not the executable's.
    const QString programa = QString::fromStdString(TIni::Referencia()->GetDirAplicacao());
    std::vector<TLugar> lugares{{QStringLiteral("Pasta do programa"), QDir(programa).absolutePath()},
                                {QStringLiteral("Pasta pessoal"), QDir::homePath()}};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString raiz = volume.rootPath();
        if (volume.isValid() && volume.isReady()
            && (raiz.startsWith("/media/") || raiz.startsWith("/run/media/") || raiz.startsWith("/mnt/")))
            lugares.push_back({volume.displayName().isEmpty() ? raiz : volume.displayName(), raiz, true});
    }
    return lugares;
}

bool TLugares::Legivel(const QString& pasta)
{
    const QFileInfo info(pasta);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QString TLugares::EscolherPasta(QWidget* dono, const QString& titulo)
{
    QFileDialog dialogo(dono, titulo);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("&Selecionar"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Procurar em"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Pasta"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().front();
}

QHBoxLayout* TLugares::Botoes(QWidget* dono, const std::string& pastaPrograma,
                              std::function<void(const std::string&)> escolher)
{
    auto* linha = new QHBoxLayout;
    auto botao = [&](const QString& rotulo, std::function<void()> acao) {
        auto* b = new QPushButton(rotulo, dono);
        QObject::connect(b, &QPushButton::clicked, dono, [acao = std::move(acao)] { TTratadorExcecoes::Executar(acao); });
        linha->addWidget(b);
    };
    const std::vector<TLugar> lugares = Listar();
    for (size_t i = 0; i < lugares.size(); ++i) {
        const std::string pasta = i == 0 ? pastaPrograma : lugares[i].pasta.toStdString();
        botao(lugares[i].rotulo, [escolher, pasta] { escolher(pasta); });
    }
    botao(QStringLiteral("Outra pasta..."), [dono, escolher] {
        const QString pasta = EscolherPasta(dono, QStringLiteral("Pasta da declaração"));
        if (!pasta.isEmpty())
            escolher(pasta.toStdString());
    });
    linha->addStretch();
    return linha;
}
