// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as CPack builds it from this build folder: what it installs where, and
// what it declares. Built and read without root (cpack, dpkg-deb).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string leggi(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class PacchettoDebian : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string modello = (fs::temp_directory_path() / "torre-deb-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        cartella = modello;
        const std::string comando = "cd '" TORRE_BUILD "' && cpack -G DEB -B '" +
                                    cartella.string() + "' >'" + (cartella / "cpack.log").string() +
                                    "' 2>&1";
        ASSERT_EQ(std::system(comando.c_str()), 0) << leggi(cartella / "cpack.log");
        for (const auto& f : fs::directory_iterator(cartella))
            if (f.path().extension() == ".deb") deb = f.path();
        ASSERT_FALSE(deb.empty()) << leggi(cartella / "cpack.log");
        ASSERT_EQ(std::system(("dpkg-deb -c '" + deb.string() + "' >'" +
                               (cartella / "contenuto.txt").string() + "'")
                                  .c_str()),
                  0);
        ASSERT_EQ(std::system(("dpkg-deb -I '" + deb.string() + "' >'" +
                               (cartella / "informazioni.txt").string() + "'")
                                  .c_str()),
                  0);
        contenuto = leggi(cartella / "contenuto.txt");
        informazioni = leggi(cartella / "informazioni.txt");
    }
    static void TearDownTestSuite() {
        std::error_code e;
        fs::remove_all(cartella, e);
    }

    static inline fs::path cartella, deb;
    static inline std::string contenuto, informazioni;
};

TEST_F(PacchettoDebian, InstallsEachFileWhereTheFileSystemRulesWant) {
    ASSERT_FALSE(deb.empty());
    const char* attesi[] = {
        "./usr/bin/torre",
        "./usr/bin/torre-cli",
        "./usr/share/torre/torre1.tor",
        "./usr/share/torre/guida/guida.md", // F1 opens it
        "./usr/share/torre/guida/immagini/finestra_principale.png",
        "./usr/share/applications/it.brumaro.torre.desktop",
        "./usr/share/icons/hicolor/scalable/apps/torre.svg",
        "./usr/share/mime/packages/torre.xml",
        "./usr/share/metainfo/it.brumaro.torre.metainfo.xml",
        "./usr/share/man/man1/torre.1.gz",
        "./usr/share/man/man1/torre-cli.1.gz",
        "./usr/share/doc/torre/copyright",
    };
    for (const char* f : attesi)
        EXPECT_NE(contenuto.find(std::string(" ") + f + "\n"), std::string::npos) << f;
    // Only executables in /usr/bin, nothing outside /usr, nothing owned by a user.
    std::istringstream righe(contenuto);
    for (std::string riga; std::getline(righe, riga);) {
        const std::string percorso = riga.substr(riga.find(" ./") + 1);
        EXPECT_EQ(percorso.rfind("./usr/", 0) == 0 || percorso == "./", true) << riga;
        EXPECT_NE(riga.find(" root/root "), std::string::npos) << riga;
        if (percorso.rfind("./usr/bin/", 0) == 0 && percorso != "./usr/bin/") {
            EXPECT_EQ(riga.substr(0, 10), "-rwxr-xr-x") << riga;
        }
    }
}

TEST_F(PacchettoDebian, DeclaresTheLibrariesItLinksAndThePluginItLoads) {
    ASSERT_FALSE(deb.empty());
    const char* campi[] = {" Package: torre\n", " Section: science\n", " Priority: optional\n",
                           " Homepage: https://www.brumaro.it/\n"};
    for (const char* c : campi) EXPECT_NE(informazioni.find(c), std::string::npos) << c;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(informazioni, m, std::regex(" Depends: ([^\n]*)\n")))
        << informazioni;
    const std::string dipendenze = m[1];
    // Found by the shared-library tools in the executables...
    for (const char* d : {"libc6", "libstdc++6", "libqt6widgets6", "libqt6printsupport6",
                          "libqt6svg6", "libqt6gui6", "libqt6core6"})
        EXPECT_NE(dipendenze.find(d), std::string::npos) << d << " in " << dipendenze;
    // ...and the platform plugin that no executable links but the window needs.
    EXPECT_NE(dipendenze.find("qt6-qpa-plugins"), std::string::npos) << dipendenze;
    EXPECT_NE(informazioni.find(" Recommends: qt6-translations-l10n"), std::string::npos);
    EXPECT_NE(informazioni.find(" Version: " TORRE_VERSIONE_PACCHETTO), std::string::npos);
}

TEST_F(PacchettoDebian, DesktopEntryAndMetadataValidate) {
    const fs::path sorgenti = TORRE_SORGENTI;
    const std::string desktop = (sorgenti / "packaging" / "it.brumaro.torre.desktop").string();
    if (std::system("command -v desktop-file-validate >/dev/null") != 0)
        GTEST_SKIP() << "desktop-file-validate assente";
    EXPECT_EQ(std::system(("desktop-file-validate '" + desktop + "'").c_str()), 0);
    const std::string metainfo =
        (sorgenti / "packaging" / "it.brumaro.torre.metainfo.xml").string();
    EXPECT_EQ(std::system(("appstreamcli validate --no-net '" + metainfo + "' >/dev/null").c_str()),
              0);
    // The desktop entry opens a tower file passed by the file manager, whose type it names.
    const std::string voce = leggi(desktop);
    EXPECT_NE(voce.find("\nExec=torre %f\n"), std::string::npos);
    EXPECT_NE(voce.find("\nMimeType=application/x-torre;\n"), std::string::npos);
    EXPECT_NE(leggi(sorgenti / "packaging" / "torre-mime.xml").find("<glob pattern=\"*.tor\"/>"),
              std::string::npos);
}

} // namespace
