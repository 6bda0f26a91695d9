/*
 * Offers the folders a declaration can be kept in: the program's folder, the home folder and
 * writable removable drives. Listar builds that list. Montagens reads the process's mount table,
 * LerMontagens parses it, and Removiveis keeps the drives mounted directly in a media folder of
 * the user. Botoes turns the list into a row of buttons, plus one that opens EscolherPasta's
 * folder dialog, and passes the chosen path to the caller's callback.
 */
#include "widgets/TLugares.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QFileInfo>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include "model/util/TIni.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

// The name of the user the program runs as.
QString Usuario()
{
    // With no account entry the name is empty, and Removiveis then looks only under /mnt.
    const passwd* conta = getpwuid(geteuid());
    return conta ? QString::fromLocal8Bit(conta->pw_name) : QString();
}

// A folder the user can write in.
bool PastaGravavel(const QString& pasta)
{
    const QByteArray caminho = QFile::encodeName(pasta);
    // Write and search permission are both needed to create files inside the folder.
    return QFileInfo(pasta).isDir() && access(caminho.constData(), W_OK | X_OK) == 0;
}

// The mount table writes blanks, tabs, line breaks and backslashes as "\ooo".
QString SemEscapes(const QString& campo)
{
    QString texto;
    for (qsizetype i = 0; i < campo.size(); ++i) {
        bool octal = false;
        // A backslash counts as an escape only when three characters follow it and they parse as
        // octal; otherwise it is copied as is.
        if (campo.at(i) == QLatin1Char('\\') && i + 3 < campo.size()) {
            const int valor = campo.mid(i + 1, 3).toInt(&octal, 8);
            if (octal) {
                texto += QChar(valor);
                i += 3;
                continue;
            }
        }
        texto += campo.at(i);
    }
    return texto;
}

} // namespace

std::vector<TLugar> TLugares::Listar()
{
    // The program's folder is its start-up folder (settings, Dados/, GRAVADAS/), not the executable's.
    const QString programa = QString::fromStdString(TIni::Referencia()->GetDirAplicacao());
    // The program folder must stay first, because Botoes replaces entry 0's path with the one it
    // is given.
    std::vector<TLugar> lugares{{QStringLiteral("Pasta do programa"), QDir(programa).absolutePath()},
                                {QStringLiteral("Pasta pessoal"), QDir::homePath()}};
    for (TLugar& removivel : Removiveis(Montagens(), Usuario(), PastaGravavel))
        lugares.push_back(std::move(removivel));
    return lugares;
}

std::vector<TMontagem> TLugares::Montagens()
{
    // If the table cannot be opened, no removable places are listed.
    QFile tabela(QStringLiteral("/proc/self/mountinfo"));
    if (!tabela.open(QIODevice::ReadOnly))
        return {};
    return LerMontagens(QString::fromLocal8Bit(tabela.readAll()));
}

std::vector<TMontagem> TLugares::LerMontagens(const QString& texto)
{
    // id parent major:minor root mount-point options [optional fields] - type source super-options
    std::vector<TMontagem> montagens;
    for (const QString& linha : texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList campos = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The search starts at field 6 because optional fields of varying count sit before the
        // "-". The source is two fields after it and the superblock options three after.
        const qsizetype separador = campos.indexOf(QStringLiteral("-"), 6);
        // Lines without the separator or without a source field are skipped.
        if (campos.size() < 6 || separador < 0 || separador + 2 >= campos.size())
            continue;
        TMontagem m;
        m.dispositivo = campos.at(2);
        m.raiz = SemEscapes(campos.at(3));
        m.ponto = SemEscapes(campos.at(4));
        m.origem = SemEscapes(campos.at(separador + 2));
        const QStringList opcoes = campos.at(5).split(QLatin1Char(','));
        const QStringList opcoesSistema =
            separador + 3 < campos.size() ? campos.at(separador + 3).split(QLatin1Char(',')) : QStringList();
        // A mount is read-only if either its own options or the superblock's say "ro".
        m.somenteLeitura = opcoes.contains(QStringLiteral("ro")) || opcoesSistema.contains(QStringLiteral("ro"));
        montagens.push_back(m);
    }
    return montagens;
}

std::vector<TLugar> TLugares::Removiveis(const std::vector<TMontagem>& montagens, const QString& usuario,
                                         const std::function<bool(const QString&)>& gravavel)
{
    QStringList bases{QStringLiteral("/mnt")};
    // A name containing "/" would build a path outside /media, so only /mnt is searched then.
    if (!usuario.isEmpty() && !usuario.contains(QLatin1Char('/')))
        bases << QStringLiteral("/media/") + usuario << QStringLiteral("/run/media/") + usuario;
    // Devices mounted at "/" belong to the system disk; another mount of the same device is not
    // treated as a removable drive.
    QStringList sistema;
    for (const TMontagem& m : montagens)
        if (m.ponto == QLatin1String("/"))
            sistema << m.dispositivo;
    std::vector<TLugar> lugares;
    for (const TMontagem& m : montagens) {
        // Cleaning the path makes a trailing slash compare equal to the plain path.
        const QString pasta = QDir::cleanPath(m.ponto);
        // A folder mounted on again shows only its last mount.
        std::erase_if(lugares, [&pasta](const TLugar& l) { return l.pasta == pasta; });
        // The drive must sit directly in a base: "/run/media/<user>/STICK" has base
        // "/run/media/<user>" and the name "STICK".
        const QString base = pasta.section(QLatin1Char('/'), 0, -2);
        const bool naPastaDeMidia = bases.contains(base) && !pasta.section(QLatin1Char('/'), -1).isEmpty();
        // A root of "/" means the whole filesystem is mounted, not a subfolder of it.
        const bool sistemaDeArquivosInteiro = m.raiz == QLatin1String("/") && m.origem.startsWith(QLatin1String("/dev/")) &&
                                              !sistema.contains(m.dispositivo);
        if (!naPastaDeMidia || !sistemaDeArquivosInteiro || m.somenteLeitura || !gravavel(pasta))
            continue;
        // The label is the folder's own name.
        lugares.push_back({pasta.section(QLatin1Char('/'), -1), pasta, true});
    }
    return lugares;
}

bool TLugares::Legivel(const QString& pasta)
{
    const QFileInfo info(pasta);
    // The folder must be readable and searchable so its contents can be listed and opened.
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
    // Cancelling returns an empty string, which the "Outra pasta..." button ignores.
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
        // The connection's context is dono, so it ends when dono is destroyed. Each click runs
        // through TTratadorExcecoes::Executar.
        QObject::connect(b, &QPushButton::clicked, dono, [acao = std::move(acao)] { TTratadorExcecoes::Executar(acao); });
        linha->addWidget(b);
    };
    const std::vector<TLugar> lugares = Listar();
    for (size_t i = 0; i < lugares.size(); ++i) {
        // The first button uses the caller's program folder, not the absolute path that Listar
        // gives.
        const std::string pasta = i == 0 ? pastaPrograma : lugares[i].pasta.toStdString();
        botao(lugares[i].rotulo, [escolher, pasta] { escolher(pasta); });
    }
    botao(QStringLiteral("Outra pasta..."), [dono, escolher] {
        const QString pasta = EscolherPasta(dono, QStringLiteral("Pasta da declaração"));
        if (!pasta.isEmpty())
            escolher(pasta.toStdString());
    });
    // The stretch keeps the buttons packed at the left.
    linha->addStretch();
    return linha;
}
