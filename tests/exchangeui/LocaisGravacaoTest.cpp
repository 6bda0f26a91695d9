// The places the recording offers: of the machine's mounts, only removable media the user can
// write on, never a system mount point, a bind mount or a read-only medium.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "exchangeui/TLocaisGravacao.h"
#include "widgets/TLugares.h"

namespace {

// A mount table as /proc/self/mountinfo writes it.
const char* const kMontagens =
    "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
    "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
    "25 23 0:23 / /dev/shm rw,relatime - tmpfs tmpfs rw\n"
    // A system file system deep under /mnt, read-only.
    "28 27 0:25 / /mnt/sandbox/env/v1/python ro,nosuid,nodev,relatime - tmpfs ferramentas ro,size=4k\n"
    // A system file system right under /mnt, writable.
    "29 27 0:26 / /mnt/temporario rw,relatime - tmpfs tmpfs rw\n"
    // A bind mount of a system folder and of a single file.
    "30 27 254:0 /usr /mnt/usr rw,relatime - ext4 /dev/vda rw\n"
    "31 27 254:0 /etc/hosts /mnt/hosts rw,relatime - ext4 /dev/vda rw\n"
    // The system disk mounted again whole.
    "32 27 254:0 / /mnt/raiz rw,relatime - ext4 /dev/vda rw\n"
    // The user's media: a stick with a blank in its label, a card, a read-only disc.
    "40 27 8:17 / /media/joao/MEU\\040PENDRIVE rw,nosuid,nodev,relatime shared:1 - vfat /dev/sdb1 rw,uid=1000\n"
    "41 27 8:33 / /run/media/joao/CARTAO rw,relatime - exfat /dev/sdc1 rw\n"
    "42 27 11:0 / /media/joao/CDROM ro,relatime - iso9660 /dev/sr0 ro\n"
    // Another user's medium, and a medium in the media folder itself.
    "43 27 8:49 / /media/maria/DELA rw,relatime - vfat /dev/sdd1 rw\n"
    "44 27 8:65 / /media/joao rw,relatime - vfat /dev/sde1 rw\n"
    // A disk under /mnt, and one the user cannot write on.
    "45 27 8:81 / /mnt/backup rw,relatime - ext4 /dev/sdf1 rw\n"
    "46 27 8:97 / /mnt/alheio rw,relatime - ext4 /dev/sdg1 rw\n";

const QSet<QString> kGravaveis = {"/mnt/sandbox/env/v1/python", "/mnt/temporario", "/mnt/usr", "/mnt/raiz",
                                  "/media/joao/MEU PENDRIVE", "/run/media/joao/CARTAO", "/media/joao/CDROM",
                                  "/media/maria/DELA", "/media/joao", "/mnt/backup"};

std::vector<TLugar> Removiveis()
{
    return TLugares::Removiveis(TLugares::LerMontagens(QString::fromUtf8(kMontagens)), "joao",
                                [](const QString& pasta) { return kGravaveis.contains(pasta); });
}

TEST(LocaisGravacao, SoMidiasRemoviveisGravaveisDoUsuario)
{
    QStringList pastas;
    for (const TLugar& l : Removiveis()) {
        pastas << l.pasta;
        EXPECT_TRUE(l.removivel) << l.pasta.toStdString();
    }
    EXPECT_EQ(pastas, (QStringList{"/media/joao/MEU PENDRIVE", "/run/media/joao/CARTAO", "/mnt/backup"}));
    EXPECT_EQ(Removiveis().front().rotulo, "MEU PENDRIVE");
}

// A medium mounted over by a bind mount is no longer there to write on.
TEST(LocaisGravacao, PastaMontadaDeNovoValeAUltimaMontagem)
{
    const QString tabela = QString::fromUtf8(kMontagens) + "50 45 254:0 /usr /mnt/backup rw - ext4 /dev/vda rw\n";
    QStringList pastas;
    for (const TLugar& l : TLugares::Removiveis(TLugares::LerMontagens(tabela), "joao",
                                                 [](const QString& pasta) { return kGravaveis.contains(pasta); }))
        pastas << l.pasta;
    EXPECT_FALSE(pastas.contains("/mnt/backup"));
}

// The recording's list: its folder, the home folder, the media and "Outra pasta...".
TEST(LocaisGravacao, GravacaoOfereceAsMidiasEntreSuasPastas)
{
    std::vector<TLugar> lugares{{"Pasta do programa", "/programa"}, {"Pasta pessoal", "/home/joao"}};
    for (const TLugar& l : Removiveis()) lugares.push_back(l);
    QStringList rotulos;
    std::vector<bool> removiveis;
    for (const TLocal& l : TLocaisGravacao::Listar(lugares)) {
        rotulos << l.rotulo;
        removiveis.push_back(l.local.removivel);
    }
    EXPECT_EQ(rotulos, (QStringList{"Pasta GRAVADAS do programa", "Pasta pessoal", "MEU PENDRIVE", "CARTAO", "backup",
                                    "Outra pasta..."}));
    EXPECT_EQ(removiveis, (std::vector<bool>{false, false, true, true, true, false}));
}

}  // namespace
