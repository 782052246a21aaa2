#include "application.h"
#include "form1.h"
#include "interactions.h"

int main(int argc, char** argv)
{
    Application app(argc, argv);
    DesktopInteractions interactions(QApplication::applicationName());
    app.setInteractions(&interactions);
    TForm1 form(interactions, QApplication::applicationDirPath());
    form.show();
    return app.exec();
}
