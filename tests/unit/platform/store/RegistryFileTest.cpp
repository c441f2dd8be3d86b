// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/RegistryFile.h"

namespace {

const char* kKey = "HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0";

// The data is the raw bytes of the value: a text gets its final null from TextData or from the
// caller, and a number is given low byte first. The type is a plain number, so types without a
// name here can be made too.
RegistryValue Value(std::string name, uint32_t type, std::vector<uint8_t> data) {
  return {std::move(name), type, std::move(data)};
}

TEST(RegistryFileTest, EveryTypeSurvivesARoundTrip) {
  RegistryFile file;
  RegistryKey& key = file.CreateKey(kKey);
  std::vector<uint8_t> longBinary;
  for (int i = 0; i < 100; ++i) {
    // The product wraps at 256: i = 37 gives 259, which is stored as 3.
    longBinary.push_back(static_cast<uint8_t>(i * 7));
  }
  // Beside the usual values stand ones whose bytes do not fit their type: a text without a final
  // null or with nulls inside, and a DWORD of two bytes. They must come back byte for byte, not
  // padded or cut to fit. Type 5 is kept as its number, and the empty name is the key's default
  // value.
  const std::vector<RegistryValue> values = {
      Value("Text", RegSz, TextData("say \"hi\" to C:\\path, Grüße €")),
      Value("Empty text", RegSz, TextData("")),
      Value("Two lines", RegSz, TextData("one\r\ntwo")),
      Value("No terminator", RegSz, {'a'}),
      Value("Nulls inside", RegSz, {'a', 0, 'b', 0}),
      Value("Number", RegDword, {0x0a, 0, 0, 0}),
      Value("Negative", RegDword, {0xff, 0xff, 0xff, 0xff}),
      Value("Short number", RegDword, {1, 2}),
      Value("Expandable", RegExpandSz, TextData("%HOME%\\bin")),
      Value("Binary", RegBinary, longBinary),
      Value("Empty binary", RegBinary, {}),
      Value("Quad", RegQword, {1, 2, 3, 4, 5, 6, 7, 8}),
      Value("Several", RegMultiSz, {'a', 0, 'b', 0, 0}),
      Value("Big endian", 5, {0, 0, 0, 1}),
      Value("", RegSz, TextData("the default value")),
  };
  for (const RegistryValue& value : values) {
    key.Set(value);
  }

  const std::string text = file.Serialise();
  std::string error;
  const std::optional<RegistryFile> read = RegistryFile::Parse(text, &error);
  ASSERT_TRUE(read) << error << "\n" << text;
  const RegistryKey* readKey = read->FindKey(kKey);
  ASSERT_NE(readKey, nullptr);
  for (const RegistryValue& value : values) {
    const RegistryValue* found = readKey->Find(value.name);
    ASSERT_NE(found, nullptr) << value.name;
    EXPECT_EQ(found->type, value.type) << value.name;
    EXPECT_EQ(found->data, value.data) << value.name;
  }
  // Writing what was read gives the same text, so neither the order of the values nor their
  // written form drifts from one save to the next.
  EXPECT_EQ(read->Serialise(), text);
}

TEST(RegistryFileTest, WritesWhatAPersonCanRead) {
  RegistryFile file;
  // Creating the deepest key also makes its parents, and each one below the root gets a section of
  // its own in the text expected here.
  RegistryKey& key = file.CreateKey(kKey);
  // The bytes are low byte first: 100, 0, 0, 0 is the number 100, written as eight hex digits,
  // 00000064.
  key.Set(Value("Left", RegDword, {100, 0, 0, 0}));
  key.Set(Value("Work", RegSz, TextData("25")));
  // The value is C:\"x" and each backslash and quote in it gets a backslash in front when written.
  // The values are expected in the order they were set, not sorted by name.
  key.Set(Value("Path", RegSz, TextData("C:\\\"x\"")));
  EXPECT_EQ(file.Serialise(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Fennimark]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Fennimark\\Pacequill\\1.0]\n"
            "\"Left\"=dword:00000064\n"
            "\"Work\"=\"25\"\n"
            "\"Path\"=\"C:\\\\\\\"x\\\"\"\n"
            "\n");
}

// A file edited by hand may start with a UTF-8 byte order mark, end its lines with CR LF, hold
// notes after a semicolon, put spaces around names and values, and write names in another case.
// None of this may change what is read.
TEST(RegistryFileTest, ReadsHandWrittenFiles) {
  const std::string text =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; written by hand\r\n"
      "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
      "\"Keep\"=\"me\"\r\n"
      "\r\n"
      "[hkey_current_user\\software\\fennimark\\pacequill\\1.0]\r\n"
      "  \"Work\" = \"25\"  \r\n"
      "\"Quote\"=\"a \\\"b\\\" c\\\\\"\r\n"
      "\"left\"=dword:64\r\n"
      "\"Expand\"=hex(2):25,00,48,00,\\\r\n"
      "  4f,00,00,00\r\n"
      "@=\"default\"\r\n";
  std::string error;
  const std::optional<RegistryFile> file = RegistryFile::Parse(text, &error);
  ASSERT_TRUE(file) << error;
  const RegistryKey* key = file->FindKey(kKey);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(TextUpToNull(key->Find("WORK")->data), "25");
  EXPECT_EQ(TextUpToNull(key->Find("Quote")->data), "a \"b\" c\\");
  // The digits after dword: are hexadecimal and may be fewer than eight: 64 is 100.
  EXPECT_EQ(key->Find("Left")->data, (std::vector<uint8_t>{100, 0, 0, 0}));
  // The backslash at the line's end joins the next line to it. The eight bytes are then UTF-16LE
  // pairs: 25,00 is %, 48,00 is H, 4f,00 is O, and 00,00 ends the text.
  const RegistryValue* expand = key->Find("Expand");
  EXPECT_EQ(expand->type, static_cast<uint32_t>(RegExpandSz));
  EXPECT_EQ(TextUpToNull(expand->data), "%HO");
  // A line that starts with @ sets the value with the empty name.
  EXPECT_EQ(TextUpToNull(key->Find("")->data), "default");
  const RegistryKey* other = file->FindKey("HKEY_CURRENT_USER\\Software\\Other");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(TextUpToNull(other->Find("Keep")->data), "me");
  // A parent exists even when the file has no section for it, but the beginning of a key's name is
  // not a key.
  EXPECT_TRUE(file->KeyExists("HKEY_CURRENT_USER\\Software\\Fennimark"));
  EXPECT_FALSE(file->KeyExists("HKEY_CURRENT_USER\\Software\\Fenni"));
}

TEST(RegistryFileTest, ReadsTheRegistryEditorsUtf16Files) {
  const std::string utf8 =
      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"Name\"=\"Zoë\"\r\n";
  // These two bytes are the UTF-16 little-endian byte order mark. The low byte of each unit must
  // then come first: ë is 0x00EB and goes in as EB, 00.
  std::string utf16 = "\xFF\xFE";
  for (const char16_t unit : std::u16string(u"Windows Registry Editor Version 5.00\r\n\r\n"
                                            u"[HKEY_CURRENT_USER\\A]\r\n\"Name\"=\"Zoë\"\r\n")) {
    utf16 += static_cast<char>(unit & 0xFF);
    utf16 += static_cast<char>(unit >> 8);
  }
  for (const std::string& text : {utf8, utf16}) {
    const std::optional<RegistryFile> file = RegistryFile::Parse(text);
    ASSERT_TRUE(file);
    EXPECT_EQ(TextUpToNull(file->FindKey("HKEY_CURRENT_USER\\A")->Find("Name")->data), "Zoë");
  }
}

TEST(RegistryFileTest, TextsAreHeldAsTheir8BitCharactersWhateverTheLineWroteThem) {
  // The registry editor writes texts that a quoted line cannot hold as UTF-16LE hex.
  const std::optional<RegistryFile> file = RegistryFile::Parse(
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n"
      "\"Quoted\"=\"abc\"\n"
      "\"Hex\"=hex(1):61,00,62,00,63,00,00,00\n"
      "\"Expand\"=hex(2):25,00,e9,00,25,00,00,00\n"
      "\"Several\"=hex(7):61,00,00,00,62,00,00,00,00,00\n");
  ASSERT_TRUE(file);
  const RegistryKey* key = file->FindKey("HKEY_CURRENT_USER\\A");
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
  };
  // The expected bytes are UTF-8 with the nulls kept. In Expand the unit e9,00 becomes the two
  // bytes C3 A9, so eight bytes in the file are held as five; in Several ten bytes become five,
  // with a null after each text and one more at the end.
  for (const Case& c :
       {Case{"Quoted", {'a', 'b', 'c', 0}}, Case{"Hex", {'a', 'b', 'c', 0}},
        Case{"Expand", {'%', 0xC3, 0xA9, '%', 0}}, Case{"Several", {'a', 0, 'b', 0, 0}}}) {
    EXPECT_EQ(key->Find(c.name)->data, c.data) << c.name;
  }
}

TEST(RegistryFileTest, RepeatedSectionsAndValuesMergeWithoutRegardToCase) {
  std::string text = "Windows Registry Editor Version 5.00\n";
  for (int i = 0; i < 300; ++i) {
    text += "[HKEY_CURRENT_USER\\K" + std::to_string(i) +
            "]\n\"V\"=dword:" + std::to_string(i % 10) + "\n";
  }
  // K7 comes again in lower case, where v replaces a number by a text and W is new. K8 sets one
  // name twice within a section, and the later line wins.
  text +=
      "[hkey_current_user\\k7]\n\"v\"=\"replaced\"\n\"W\"=\"added\"\n"
      "[HKEY_CURRENT_USER\\K8]\n\"W\"=\"first\"\n\"w\"=\"second\"\n";
  const std::optional<RegistryFile> file = RegistryFile::Parse(text);
  ASSERT_TRUE(file);
  const RegistryKey* seven = file->FindKey("HKEY_CURRENT_USER\\K7");
  ASSERT_NE(seven, nullptr);
  ASSERT_EQ(seven->Values().size(), 2u);
  EXPECT_EQ(seven->Values()[0].name, "V") << "a replaced value keeps its place and name";
  EXPECT_EQ(TextUpToNull(seven->Values()[0].data), "replaced");
  EXPECT_EQ(TextUpToNull(seven->Find("w")->data), "added");
  EXPECT_EQ(TextUpToNull(file->FindKey("hkey_current_user\\K8")->Find("W")->data), "second");
  // K299 was given 299 % 10, which is 9.
  EXPECT_EQ(DwordValue(file->FindKey("HKEY_CURRENT_USER\\K299")->Find("V")->data), 9u);
  const std::string written = file->Serialise();
  EXPECT_EQ(written.find("[hkey_current_user"), std::string::npos) << "one section per key";
  EXPECT_EQ(RegistryFile::Parse(written)->Serialise(), written);
}

TEST(RegistryFileTest, RejectsWhatItCannotRead) {
  // After the first two, which lack the right heading, each text has a good heading and one line
  // that cannot be read. The forms that delete a key or a value, [-...] and =-, are refused rather
  // than skipped, and dword:123456789 has one digit more than 32 bits can hold.
  const char* broken[] = {
      "",
      "REGEDIT4\n",
      "Windows Registry Editor Version 5.00\n\"Orphan\"=\"value\"\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A\n",
      "Windows Registry Editor Version 5.00\n[-HKEY_CURRENT_USER\\A]\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"X\"=-\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"X\"=\"open\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"X\"=dword:123456789\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"X\"=hex:1g\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"X\"=hex(zz):01\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"X\"=\"a\" junk\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\nnonsense\n",
  };
  for (const char* text : broken) {
    // The message starts empty for each text, so one left by an earlier text cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(RegistryFile::Parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// What a save writes of a record, read again, is written the same; and what the record holds
// besides the values that the save writes keeps its size, whatever form the file had.
TEST(RegistryFileTest, ASavesFormReadsBackToItselfAndKeepsTheSizeBesidesItsOwnValues) {
  const std::vector<std::string> own = {"Work", "TotalWork"};
  // These forms are likely to be written differently from how they were read: short hex digits, a
  // joined line, tabs, a backslash before an ordinary letter, UTF-16 with half a surrogate pair
  // and an odd byte, and bytes that are not UTF-8. The last record already holds work in lower
  // case, which must count as one of the save's own values.
  const char* records[] = {
      "[HKEY_CURRENT_USER\\A]\n\"V\"=\"x\"\n[HKEY_CURRENT_USER\\B]\n\"D\"=dword:7\n",
      "; a note\r\n[HKEY_CURRENT_USER\\A]\r\n\"H\"=hex:1,2,a,\\\r\n  b\r\n@=hex(b):1\r\n",
      "[HKEY_CURRENT_USER\\A]\n\"Tabs\"=\"\t\t\"\n\"Slash\"=\"a\\b\\\\c\\\"d\"\n",
      "[HKEY_CURRENT_USER\\A]\n\"Odd\"=hex(1):ff,fe,00,d8,41\n\"Latin\"=\"caf\xe9\x01\"\n",
      "[hkey_current_user\\software\\fennimark\\pacequill\\1.0]\n\"work\"=\"25\"\n\"Mine\"=\"x\"\n"
      "[HKEY_CURRENT_USER\\Software]\n\"Theirs\"=\"y\"\n",
  };
  for (const char* values : records) {
    std::optional<RegistryFile> record =
        RegistryFile::Parse(std::string("Windows Registry Editor Version 5.00\n") + values);
    ASSERT_TRUE(record) << values;
    // The size is taken before the save's values are set, to be compared with the size after. In
    // the first four records the key does not exist yet, and creating it below must not change the
    // result.
    const size_t besides = record->SerialisedSizeBesides(kKey, own);

    RegistryKey& key = record->CreateKey(kKey);
    key.Set(Value("Work", RegSz, TextData("1234567890")));
    key.Set(Value("TotalWork", RegSz, TextData("2147483647")));
    // In the last record Work grows from two digits to ten, yet the size stays the same because
    // its own values are left out.
    EXPECT_EQ(record->SerialisedSizeBesides(kKey, own), besides) << values;
    const std::string written = record->Serialise();
    const std::optional<RegistryFile> read = RegistryFile::Parse(written);
    ASSERT_TRUE(read) << written;
    EXPECT_EQ(read->Serialise(), written);
    EXPECT_EQ(read->SerialisedSizeBesides(kKey, own), besides) << written;
    EXPECT_LT(besides, written.size()) << written;
  }
}

}  // namespace
