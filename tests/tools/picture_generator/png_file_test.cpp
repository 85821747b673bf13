/*
 * Writes canvases to PNG files, reads them back and compares pixels, then checks that failures are
 * reported as error texts. Write returns an empty string on success, while a read result tests as
 * true and carries a canvas, or tests as false and carries an error. The tests put their files in
 * a temporary folder owned by the fixture.
 */
#include "picture_generator/png_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/temporary_folder.h"
#include "picture_generator/picture_catalog.h"

namespace PictureGenerator {
namespace {

class PngFileTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    Engine::TemporaryFolder folder{"kestrun-pictures-"};
};

TEST_F(PngFileTest, AWrittenPictureReadsBackWithTheSamePixels) {
    // Odd sizes, so a row pitch wider than the row would show.
    Canvas canvas(7, 5);
    // The factors keep each channel within a byte at this size: red ends at 6 * 36 = 216, green at
    // 4 * 60 = 240, and alpha falls from 255 to 55. A larger canvas would need smaller factors, or
    // the casts would wrap.
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x)
            canvas.SetPixel(x, y,
                            {static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60), 200,
                             static_cast<uint8_t>(255 - (x + y) * 20)});
    }
    const auto file = folder.Path() / "gradient.png";
    ASSERT_EQ(PngFile::Write(file, canvas), "");

    const PngReadResult back = PngFile::Read(file);
    // Must be fatal, since the lines below dereference the canvas.
    ASSERT_TRUE(back) << back.error;
    ASSERT_EQ(back.canvas->width(), 7);
    ASSERT_EQ(back.canvas->height(), 5);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x)
            EXPECT_EQ(back.canvas->Pixel(x, y), canvas.Pixel(x, y)) << "at " << x << "," << y;
    }
}

TEST_F(PngFileTest, ACatalogPictureSurvivesTheRoundTrip) {
    const PictureRecipe recipe = PictureCatalog::All().front();
    Canvas canvas(recipe.width, recipe.height);
    recipe.draw(canvas);
    const auto file = folder.Path() / (recipe.name + ".png");
    ASSERT_EQ(PngFile::Write(file, canvas), "");

    const PngReadResult back = PngFile::Read(file);
    ASSERT_TRUE(back) << back.error;
    ASSERT_EQ(back.canvas->width(), recipe.width);
    ASSERT_EQ(back.canvas->height(), recipe.height);
    // A sample of four points is enough here, as the test above compares every pixel: first,
    // middle, one near the top and last.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {recipe.width / 2, recipe.height / 2},
                               {recipe.width / 4, 3},
                               {recipe.width - 1, recipe.height - 1}})
        EXPECT_EQ(back.canvas->Pixel(x, y), canvas.Pixel(x, y)) << "at " << x << "," << y;
}

TEST_F(PngFileTest, ReadingAMissingOrDamagedFileIsAnError) {
    const auto missing = folder.Path() / "missing.png";
    const PngReadResult none = PngFile::Read(missing);
    EXPECT_FALSE(none);
    EXPECT_NE(none.error.find("missing.png"), std::string::npos) << none.error;

    const auto damaged = folder.Path() / "damaged.png";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Read opens it.
    std::ofstream(damaged) << "\x89PNG\r\n\x1a\n not really";
    EXPECT_FALSE(PngFile::Read(damaged));
}

// Write does not create missing parent folders, and its error names the file.
TEST_F(PngFileTest, WritingIntoAMissingFolderIsAnError) {
    const std::string error = PngFile::Write(folder.Path() / "no" / "such" / "folder.png", Canvas(4, 4));
    EXPECT_NE(error.find("folder.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace PictureGenerator
