// A real-window test that stops mid-way leaves nothing behind: not Xvfb, the driver, the
// window, its daemon or its scratch HOME; whether its clean-up runs after a timeout (the
// window still opening) or the test process is killed outright.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { anyAlive, openRealWindow, stopEveryWindow, windowProcesses } from "./real-window.mjs";

/** Waits until `pids` have all ended; true if they did within `timeoutMs`. */
async function allEnd(pids: number[], timeoutMs = 15_000) {
  const deadline = Date.now() + timeoutMs;
  while (anyAlive(pids) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
  return !anyAlive(pids);
}

/** Until the window has appeared among the run's processes; their pids and names. */
async function windowUp(list: () => { pid: number; name: string }[]) {
  for (let tries = 0; tries < 600; tries++) {
    const found = list();
    if (found.some((p) => p.name === "zelk")) return found;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error("the window never started");
}

describe("clean-up of the real window", () => {
  it("ends a window that is still opening when the test gives up", async () => {
    const opening = openRealWindow({ project: "harbor" });
    const failed = opening.then(
      (w) => w.close().then(() => "opened"),
      () => "stopped",
    );
    const processes = await windowUp(windowProcesses);
    expect(processes.map((p) => p.name)).toEqual(expect.arrayContaining(["Xvfb", "WebKitWebDriver", "zelk"]));
    await stopEveryWindow();
    expect(await allEnd(processes.map((p) => p.pid))).toBe(true);
    expect(["opened", "stopped"]).toContain(await failed);
    expect(windowProcesses()).toEqual([]);
  });

  it("ends the window when the test process is killed outright", async () => {
    const script = `import("./e2e/real-window.mjs").then(async (m) => {
      const w = await m.openRealWindow({ project: "harbor" });
      console.log(JSON.stringify({ processes: m.windowProcesses(), work: w.work }));
    });`;
    const child = spawn(process.execPath, ["--input-type=module", "-e", script], { stdio: ["ignore", "pipe", "inherit"] });
    const line = await new Promise<string>((resolveLine, reject) => {
      let out = "";
      child.stdout.on("data", (d) => {
        out += d;
        if (out.includes("\n")) resolveLine(out.split("\n")[0]);
      });
      child.on("exit", (code) => reject(new Error(`the test process ended first (${code})`)));
    });
    const { processes, work }: { processes: { pid: number; name: string }[]; work: string } = JSON.parse(line);
    expect(existsSync(work)).toBe(true);
    expect(processes.map((p) => p.name)).toEqual(expect.arrayContaining(["Xvfb", "WebKitWebDriver", "zelk"]));
    child.kill("SIGKILL");
    expect(await allEnd(processes.map((p) => p.pid))).toBe(true);
    await new Promise((r) => setTimeout(r, 500));
    expect(existsSync(work)).toBe(false);
  });
});
