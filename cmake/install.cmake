# The game looks for its content in ../share/keyhole from its own folder.
install(TARGETS keyhole DESTINATION bin)
install(DIRECTORY content DESTINATION share/keyhole)
install(FILES cmake/keyhole.desktop DESTINATION share/applications)
install(FILES content/icons/keyhole.svg DESTINATION share/icons/hicolor/scalable/apps)
