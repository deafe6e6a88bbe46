// A published template pack, loaded into the reference service's picture table with the
// database's own client as an operator would, and read back by the program's template download.
// Run under scripts/with-mariadb.sh; skipped without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/image_io.h"
#include "online/machine_ids.h"
#include "online/template_download.h"
#include "service/mariadb_service_client.h"
#include "testbed/temp_folder.h"
#include "tests/integration/service/test_server.h"
#include "tests/support/fake_system_info.h"
#include "tools/pack/pack.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? std::string() : std::string(v);
}

// The database's command-line client as the administrator over the server's socket.
int runSql(const std::string& arguments) {
    const std::string command =
        "\"$(command -v mariadb || command -v mysql)\" --no-defaults "
        "--socket='" +
        env("BRENVALE_TEST_DB_SOCKET") + "' -u'" + env("BRENVALE_TEST_DB_ADMIN_USER") + "' balik " +
        arguments;
    return std::system(command.c_str());
}

// A picture of its own for each service row: the row number in its first pixel.
base::Image pictureFor(int row, const vision::CataloguePicture& p) {
    const auto size = p.storedSize.value_or(vision::PictureSize{12, 9});
    base::Image image(size.width, size.height, base::Rgb{30, 60, 90});
    image.setPixel(0, 0, base::Rgb{static_cast<std::uint8_t>(row), 0, 0});
    return image;
}

TEST(PackPublish, TheTemplateDownloadReadsEveryPublishedPictureFromItsRow) {
    if (env("BRENVALE_TEST_DB_HOST").empty())
        GTEST_SKIP() << "BRENVALE_TEST_DB_HOST is not set (run under scripts/with-mariadb.sh)";
    const testbed::TempFolder folder("publish");
    for (int row = 1; row <= 33; ++row) {
        if (const auto* p = vision::pictureForServiceRow(row)) {
            ASSERT_FALSE(
                files::writePng(folder / (std::string(p->name) + ".png"), pictureFor(row, *p)));
        }
    }
    const auto sql = pack::publishSql(folder.path());
    ASSERT_TRUE(sql.ok()) << sql.error().message;
    const fs::path file = folder / "publish.sql";
    std::ofstream(file) << sql.value();

    // The other service tests read the seeded pictures: keep them aside and put them back.
    ASSERT_EQ(runSql("-e 'CREATE TABLE resim_kept AS SELECT * FROM resim'"), 0);
    const int loaded = runSql("< '" + file.string() + "'");

    // As the program connects: TLS required, this installation's own account.
    const auto server = service::testing::testServer();
    ASSERT_TRUE(server);
    // The installation that reads the published pictures back, as the program would.
    testsupport::FakeSystemInfo machine;
    machine.identity = std::string("pack-publish-test");
    service::testing::MemorySecretStore secrets;
    service::ClientOptions options;
    options.installation = online::currentMachineIds(machine);
    options.secrets = &secrets;
    service::MariaDbServiceClient client(server->config(), server->password, options);
    vision::TemplateLibrary library;
    online::TemplateDownloadFeature download(client, machine, library);
    download.TemplateDownload();

    EXPECT_EQ(runSql("-e 'DELETE FROM resim; INSERT INTO resim SELECT * FROM resim_kept; "
                     "DROP TABLE resim_kept'"),
              0);

    ASSERT_EQ(loaded, 0);
    EXPECT_TRUE(download.TemplatesLoaded());
    EXPECT_TRUE(download.refused().empty());
    for (int row = 1; row <= 33; ++row) {
        if (const auto* p = vision::pictureForServiceRow(row)) {
            EXPECT_EQ(library.picture(p->name), pictureFor(row, *p)) << p->name;
        }
    }
}

}  // namespace
}  // namespace brenvale
