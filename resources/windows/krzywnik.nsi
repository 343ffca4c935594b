; The Windows installer: Krzywnik for the user alone or for everyone on the computer, a
; Start-menu entry, and an uninstaller that "Apps and features" lists.
; scripts/package-windows assembles the folder and builds this with
;   makensis -DVERSION=1.2.3.4 -DFILES=files.nsh -DLICENSE_FILE=LICENSE.txt -DICON=krzywnik.ico
;            -DOUTFILE=setup.exe krzywnik.nsi
; where FILES holds the macros KRZYWNIK_INSTALL_FILES and KRZYWNIK_REMOVE_FILES, written from
; the folder, so that what is removed is what was installed.
; The file starts with a UTF-8 byte-order mark: without it makensis reads the Polish letters in
; the build machine's code page.
; Silent: setup.exe /S installs for the current user; /S /AllUsers for everyone (as an
; administrator). uninstall.exe /S removes the copy whose folder it is in.

!macro KRZYWNIK_REQUIRE NAME
  !ifndef ${NAME}
    !error "${NAME} is not defined: krzywnik.nsi is built by scripts/package-windows"
  !endif
!macroend
!insertmacro KRZYWNIK_REQUIRE VERSION
!insertmacro KRZYWNIK_REQUIRE FILES
!insertmacro KRZYWNIK_REQUIRE LICENSE_FILE
!insertmacro KRZYWNIK_REQUIRE ICON
!insertmacro KRZYWNIK_REQUIRE OUTFILE

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Krzywnik"
!define PUBLISHER "Zespół Krzywnika"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Krzywnik"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

; Per-user by default, also when the user is an administrator: that install needs no rights
; and touches no other account. Admins may choose everyone on the mode page or with /AllUsers.
; A reinstall goes back to the mode and folder of the copy already there.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The chosen language is kept in the program's uninstall key, so that the uninstaller speaks it
; and nothing of it outlives the uninstall.
!define MUI_LANGDLL_REGISTRY_ROOT SHCTX
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

!insertmacro MUI_PAGE_WELCOME
; The GPL asks nothing of the person who only runs the program: the page informs, it does not
; make anyone agree.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(KRZYWNIK_LICENCE_NOTE)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the default where the system's language is neither.
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString KRZYWNIK_LICENCE_NOTE ${LANG_POLISH} "Licencja GNU GPL nie wymaga zgody od tego, kto używa programu: mówi, na jakich warunkach można go kopiować i zmieniać."
LangString KRZYWNIK_LICENCE_NOTE ${LANG_ENGLISH} "The GNU GPL asks nothing of those who use the program: it says on what terms it may be copied and changed."
LangString KRZYWNIK_NEEDS_ADMIN ${LANG_POLISH} "Krzywnik jest zainstalowany dla wszystkich użytkowników tego komputera: do jego usunięcia potrzebne są uprawnienia administratora."
LangString KRZYWNIK_NEEDS_ADMIN ${LANG_ENGLISH} "Krzywnik is installed for all users of this computer: removing it needs administrator rights."

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator programu ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_POLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "GNU GPL 3"

Function .onInit
  !insertmacro MULTIUSER_INIT
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Var OwnFolder

Function un.onInit
  ; Both a per-user and a per-machine copy may be installed; this uninstaller removes the
  ; one it belongs to, which is the one whose folder it runs from, whatever the defaults say.
  ; MultiUser's mode functions set $INSTDIR from the registry's InstallLocation of their mode,
  ; also in the uninstaller, so the uninstaller's own folder is kept aside and put back.
  StrCpy $OwnFolder $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $OwnFolder
    ${If} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
      MessageBox MB_OK|MB_ICONSTOP "$(KRZYWNIK_NEEDS_ADMIN)" /SD IDOK
      Quit
    ${EndIf}
    Call un.MultiUser.InstallMode.AllUsers
  ${Else}
    Call un.MultiUser.InstallMode.CurrentUser
  ${EndIf}
  StrCpy $INSTDIR $OwnFolder
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  !insertmacro KRZYWNIK_INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\krzywnik.exe" "" "$INSTDIR\krzywnik.exe" 0

  ; SHCTX is HKLM or HKCU as MultiUser chose the mode.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\krzywnik.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section Uninstall
  !insertmacro KRZYWNIK_REMOVE_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The key and the shortcut are the last installed copy's of this mode: a copy of the same
  ; mode in another folder, installed later, keeps them.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
