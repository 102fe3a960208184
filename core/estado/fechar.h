#pragma once
// Program stop and restart. Every way out of the program ends in rUTILfecharSISTEMA;
// the restart starts a new copy of the program and then stops this one.
#include <QString>
#include <QTime>

// Stops the program: closes every open dataset, disconnects every server from
// number 1 on (server 0, the local work tables, stays), clears the running marker,
// schedules itself again after 3 ticks of the deferred-call timer and the hard end
// (rUTILterminarJA) after 7, removes the tray icon and asks the event loop to finish.
// Returns at once; failures never stop the shutdown.
void rUTILfecharSISTEMA();
// SIGTERM and SIGINT close the program as rUTILfecharSISTEMA does, on the event loop;
// a second signal of the same kind ends it at once. The start-up procedure (and the
// start of the system-wide state) switches this on (Ligar), the end of the state off.
void rUTILfecharAOsinal(bool Ligar);
// Asks the event loop to finish and ends the process at once with exit code 0.
void rUTILterminarJA();
// Restarts the program: when at least 7 seconds lie between the time of day in
// [SISTEMA] HORAINISYS and now (always when the key is absent), sets ReiniciarSYS,
// writes [SISTEMA] RESETEXE = "S", gives up the single-instance lock, starts a new
// copy of the program in its folder and stops this one. The new copy keeps the
// terminal: this process waits for it and ends with its exit code. Otherwise does
// nothing.
void rUTILreiniciarSISTEMA();

// Whether the restart may go on at that time of day: the value is a time HHMMSS and
// the two times (across midnight) lie at least 7 seconds apart, or the value is not
// a time of that form.
bool rUTILreinicioPERMITIDO(const QString& HoraINICIO, const QTime& Agora);
