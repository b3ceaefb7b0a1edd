; The Windows installer of Tikirama Slots. It installs for the player alone,
; without administrator rights, into the player's own programs folder, with a
; Start-menu shortcut and an entry in Windows' list of installed programs.
; The uninstaller takes away the program and its data files, and nothing the
; player made: the saved games and banner texts, which the installed game
; keeps in %APPDATA%\Tikirama, stay.
;
; make-installer.sh builds it with these defines:
;   FACTS   the cross build's Facts.nsh (the version and the uninstaller's name)
;   FILES   files.nsh, listing the program's and data files, one
;           `${GameFile} NAME` a line
;   STAGE   the folder that holds those files
;   ICON    the game's icon
;   OUTFILE the installer to write
Unicode true
!include "${FACTS}"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TikiramaSlots"

Name "${NAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!macro InstallGameFile NAME
  File "${STAGE}\${NAME}"
!macroend
!macro RemoveGameFile NAME
  Delete "$INSTDIR\${NAME}"
!macroend

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !define GameFile "!insertmacro InstallGameFile"
  !include "${FILES}"
  !undef GameFile
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\tikirama.exe" "" "$INSTDIR\tikirama.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tikirama.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; Only the files the installer put there go: whatever else the player
  ; keeps in the folder stays, and so does the folder with it.
  !define GameFile "!insertmacro RemoveGameFile"
  !include "${FILES}"
  !undef GameFile
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
