/*
 * Fills the scene catalogue, then moves it into `RunApplication`, which starts from the login
 * scene and gives the exit code.
 */
#include "app/Scenes.h"
#include "engine/scene/Application.h"
#include "framework/SceneNames.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    using namespace Nimbra;
    QCoreApplication::setApplicationName("Nimbra");

    SceneCatalogue catalogue;
    AddAllScenes(catalogue);
    return RunApplication(argc, argv, std::move(catalogue), SceneNames::Login);
}
