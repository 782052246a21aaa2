#include "file_layer.h"
#include "int_conversion.h"
#include "io_error.h"
#include "tag_io_fixture.h"

namespace {

TEST_F(TagIo, ReadsTheTagAtTheEnd)
{
    WriteFile(mp3, kAudio + TagBytes("Song"));
    FakeFields f;
    LitTag(mp3, f);
    EXPECT_EQ(f.texts[TagField::Titre], "Song");
    EXPECT_EQ(f.texts[TagField::Artiste], "Artist");
    EXPECT_EQ(f.texts[TagField::Album], "Album");
    EXPECT_EQ(f.texts[TagField::Annee], "1999");
    EXPECT_EQ(f.texts[TagField::Commentaire], "Comment");
    EXPECT_EQ(f.texts[TagField::Genre], "17");
    EXPECT_EQ(f.genreLabel, "");  // the window names the genre, not the reader
}

TEST_F(TagIo, FileWithoutTagLeavesEverythingEmpty)
{
    WriteFile(mp3, kAudio + "tag" + std::string(125, 'x'));
    FakeFields f;
    LitTag(mp3, f);
    EXPECT_TRUE(f.allEmpty());
}

TEST_F(TagIo, ReplacesATagInPlace)
{
    WriteFile(mp3, kAudio + TagBytes("Old"));
    EcritTag(mp3, FieldsWith("New"));
    const std::string bytes = ReadFile(mp3);
    ASSERT_EQ(bytes.size(), kAudio.size() + 128);
    EXPECT_EQ(bytes.substr(0, kAudio.size()), kAudio);
    EXPECT_EQ(bytes.substr(kAudio.size()),
              "TAG" + Padded("New", 30) + Padded("A", 30) + Padded("B", 30) + "2024" + Padded("C", 30) + '\x0D');
}

TEST_F(TagIo, AppendsATagOnceAndThenReplacesIt)
{
    WriteFile(mp3, kAudio);
    EcritTag(mp3, FieldsWith("First"));
    EcritTag(mp3, FieldsWith("Second"));
    const std::string bytes = ReadFile(mp3);
    ASSERT_EQ(bytes.size(), kAudio.size() + 128);
    EXPECT_EQ(bytes.substr(0, kAudio.size()), kAudio);
    FakeFields f;
    LitTag(mp3, f);
    EXPECT_EQ(f.texts[TagField::Titre], "Second");
}

TEST_F(TagIo, AFileThatIsOnlyATagIsReadAndRewritten)
{
    WriteFile(mp3, TagBytes("Only"));
    FakeFields f;
    LitTag(mp3, f);
    EXPECT_EQ(f.texts[TagField::Titre], "Only");
    EcritTag(mp3, FieldsWith("Again"));
    EXPECT_EQ(ReadFile(mp3).size(), 128u);
    EXPECT_EQ(ReadFile(mp3).substr(3, 5), "Again");
}

TEST_F(TagIo, KeepsTheTrackNumberOfAnId3v11Tag)
{
    std::string tag = TagBytes("Song");
    tag[97 + 28] = '\0';
    tag[97 + 29] = '\x05';
    WriteFile(mp3, kAudio + tag);
    EcritTag(mp3, FieldsWith("Song"));
    const std::string written = ReadFile(mp3).substr(kAudio.size());
    EXPECT_EQ(written.substr(97, 30), Padded("C", 28) + '\0' + '\x05');
}

TEST_F(TagIo, FilesShorterThanATagAreRefusedUntouched)
{
    for (const std::string& content : {std::string(), std::string(100, 'x'), std::string(127, 'x')}) {
        WriteFile(mp3, content);
        FakeFields f;
        EXPECT_EQ(ErrorCodeOf([&] { LitTag(mp3, f); }), 131);
        EXPECT_TRUE(f.allEmpty());
        EXPECT_EQ(ErrorCodeOf([&] { EcritTag(mp3, FieldsWith("x")); }), 131);
        EXPECT_EQ(ReadFile(mp3), content);
    }
}

TEST_F(TagIo, OpeningFailuresReportTheirOwnCause)
{
    const std::string folder = dir.file("folder.mp3");
    std::filesystem::create_directory(folder);
    WriteFile(dir.file("plain"), "x");
    const struct { std::string path; int code; const char* message; } cases[] = {
        {dir.file("missing.mp3"), 2, "Fichier introuvable"},
#ifdef _WIN32
        {dir.file("nowhere/a.mp3"), 3, "Nom de fichier incorrect"},
#else
        {dir.file("nowhere/a.mp3"), 2, "Fichier introuvable"},
#endif
        {dir.file("plain/a.mp3"), 3, "Nom de fichier incorrect"},
        {folder, 5, "Acc\xE8s au fichier refus\xE9"},
        {std::string("a\0b", 3), 3, "Nom de fichier incorrect"},
    };
    for (const auto& c : cases) {
        FakeFields f;
        try {
            LitTag(c.path, f);
            ADD_FAILURE() << c.path;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, c.code) << c.path;
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(f.allEmpty());
        EXPECT_EQ(ErrorCodeOf([&] { EcritTag(c.path, FieldsWith("x")); }), c.code) << c.path;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.mp3")));
}

TEST_F(TagIo, GenreThatIsNoNumberLeavesTheFileUntouched)
{
    WriteFile(mp3, kAudio + TagBytes("Song"));
    try {
        EcritTag(mp3, FieldsWith("New", "1a"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1a' n'est pas une valeur enti\xE8re correcte");
    }
    EXPECT_EQ(ReadFile(mp3), kAudio + TagBytes("Song"));
}

TEST_F(TagIo, FileShortenedBeforeTheReadIsReadPastEnd)
{
    WriteFile(mp3, kAudio + TagBytes("Song"));
    file_layer_testing::afterSize = [&] { std::filesystem::resize_file(mp3, kAudio.size()); };
    FakeFields f;
    const int code = ErrorCodeOf([&] { LitTag(mp3, f); });
    file_layer_testing::afterSize = nullptr;
    EXPECT_EQ(code, 100);
    EXPECT_EQ(IoErrorMessage(code), "Lecture au-del\xE0 de la fin de fichier");
    EXPECT_TRUE(f.allEmpty());
}

TEST_F(TagIo, UnmappedSystemErrorsShowAsPlainIoErrors)
{
    for (const int code : {0x20000000 | 5, 0x20000000 | 22})
        EXPECT_EQ(IoErrorMessage(code), "Erreur E/S " + std::to_string(code));
    EXPECT_EQ(IoErrorMessage(103), "Erreur E/S 103");
    EXPECT_EQ(IoErrorMessage(4), "Trop de fichiers ouverts");
    EXPECT_EQ(IoErrorMessage(106), "Saisie num\xE9rique incorrecte");
}

TEST_F(TagIo, ServesFilesBeyondTwoGibibytes)
{
    const std::int64_t size = 3LL << 30;
    WriteFile(mp3, "");
    std::filesystem::resize_file(mp3, static_cast<std::uintmax_t>(size));
    EcritTag(mp3, FieldsWith("Big"));
    EXPECT_EQ(std::filesystem::file_size(mp3), static_cast<std::uintmax_t>(size + 128));
    EcritTag(mp3, FieldsWith("Bigger"));
    EXPECT_EQ(std::filesystem::file_size(mp3), static_cast<std::uintmax_t>(size + 128));
    FakeFields f;
    LitTag(mp3, f);
    EXPECT_EQ(f.texts[TagField::Titre], "Bigger");
}

TEST(BinaryFile, CloseTwiceIsTheFileNotOpenError)
{
    TempDir dir;
    WriteFile(dir.file("f"), "x");
    BinaryFile file(dir.file("f"));
    file.close();
    EXPECT_EQ(ErrorCodeOf([&] { file.close(); }), 103);
}

} // namespace
