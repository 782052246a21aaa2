#include "file_layer.h"
#include "int_conversion.h"
#include "io_error.h"
#include "tag_io.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class FakeFields : public TagFields {
public:
    std::map<TagField, std::string> texts;
    std::string genreLabel = "stale";

    FakeFields()
    {
        for (const TagField f : kAllTagFields)
            texts[f] = "old";
    }
    std::string fieldText(TagField f) const override { return texts.at(f); }
    void setFieldText(TagField f, const std::string& t) override { texts[f] = t; }
    void setGenreLabel(const std::string& t) override { genreLabel = t; }

    bool allEmpty() const
    {
        for (const auto& [f, t] : texts)
            if (!t.empty())
                return false;
        return genreLabel.empty();
    }
};

std::string Padded(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

std::string TagBytes(const std::string& title, char genre = 17)
{
    return "TAG" + Padded(title, 30) + Padded("Artist", 30) + Padded("Album", 30) + "1999" +
           Padded("Comment", 30) + genre;
}

FakeFields FieldsWith(const std::string& title, const std::string& genre = "13")
{
    FakeFields f;
    f.texts = {{TagField::Titre, title}, {TagField::Artiste, "A"}, {TagField::Album, "B"},
               {TagField::Annee, "2024"}, {TagField::Commentaire, "C"}, {TagField::Genre, genre}};
    return f;
}

int ErrorCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInOutError& e) {
        return e.ErrorCode;
    }
    return 0;
}

const std::string kAudio(1000, '\x55');

class TagIo : public ::testing::Test {
protected:
    TempDir dir;
    std::string mp3 = dir.file("a.mp3");
};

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
        {dir.file("nowhere/a.mp3"), 2, "Fichier introuvable"},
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

// Root ignores permission bits, so the check runs in a child that has given
// them up.
void DropRootInChild()
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(99);
}

TEST_F(TagIo, ReadOnlyFileCanNeitherBeReadNorWritten)
{
    WriteFile(mp3, kAudio + TagBytes("Song"));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(mp3, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            DropRootInChild();
            FakeFields f;
            const int code = ErrorCodeOf([&] { LitTag(mp3, f); });
            ::_exit(code == 5 && f.allEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            DropRootInChild();
            ::_exit(ErrorCodeOf([&] { EcritTag(mp3, FieldsWith("x")); }) == 5 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(mp3), kAudio + TagBytes("Song"));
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

// The file size limit makes the kernel refuse a write, or take part of it,
// as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int);
};

TEST_F(TagIo, AFailedAppendLeavesNoPartOfATag)
{
    const struct { rlim_t room; int code; } cases[] = {{0, 112}, {50, 101}};
    for (const auto& c : cases) {
        WriteFile(mp3, kAudio);
        int code = 0;
        {
            FileSizeLimit limit(kAudio.size() + c.room);
            code = ErrorCodeOf([&] { EcritTag(mp3, FieldsWith("x")); });
        }
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(ReadFile(mp3), kAudio);
    }
    EXPECT_EQ(IoErrorMessage(101), "Disque plein");
    EXPECT_EQ(IoErrorMessage(112), "Erreur E/S 112");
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
    {
        const int fd = ::open(mp3.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
    }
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
