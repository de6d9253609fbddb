// The import screen's state: the form reset from the address, one screening at a time, the
// chosen verdict and its filing, then the audit page.

import { useCallback, useEffect, useRef, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { errorMessage, postRoute } from "../../core/api";
import {
  FILED_REDIRECT_MS, finalizeBody, formFromQuery, roleSlug, runScreening, screenView, type HealthReport, type ImportForm,
  type ScreenView, type Verdict,
} from "./screening";

export interface ImportScreenTimers {
  sleep(ms: number): Promise<void>;
  later(fn: () => void, ms: number): void;
}

const realTimers: ImportScreenTimers = {
  sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  later: (fn, ms) => void setTimeout(fn, ms),
};

export function useImportScreen(timers: ImportScreenTimers = realTimers) {
  const { search } = useLocation();
  const navigate = useNavigate();
  const [form, setForm] = useState<ImportForm>(() => formFromQuery(new URLSearchParams(search)));
  const [screening, setScreening] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [report, setReport] = useState<HealthReport | null>(null);
  const [view, setView] = useState<ScreenView | null>(null);
  const [verdict, setVerdict] = useState<Verdict | null>(null);
  const [filing, setFiling] = useState(false);
  const [filed, setFiled] = useState(false);
  const [fileError, setFileError] = useState<string | null>(null);
  const running = useRef(false);
  const screenedQuery = useRef<string | null>(null);
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  const screen = useCallback(
    async (values: ImportForm) => {
      if (running.current || values.sourcePath.trim() === "") return;
      running.current = true;
      setScreening(true);
      setError(null);
      setView(null);
      setReport(null);
      setVerdict(null);
      setFiled(false);
      setFileError(null);
      try {
        const done = await runScreening(values, { post: (route, body) => postRoute(route, body), sleep: timers.sleep });
        if (!live.current) return;
        setReport(done);
        setView(screenView(done, values));
      } catch (failure) {
        if (live.current) setError(errorMessage(failure));
      } finally {
        running.current = false;
        if (live.current) setScreening(false);
      }
    },
    [timers],
  );

  // The address sets the form; a source path in it starts the screening, once per address.
  useEffect(() => {
    const values = formFromQuery(new URLSearchParams(search));
    setForm(values);
    if (values.sourcePath.trim() !== "" && screenedQuery.current !== search) {
      screenedQuery.current = search;
      void screen(values);
    }
  }, [search, screen]);

  const file = async () => {
    if (!verdict || !report || !view || filing || filed) return;
    setFiling(true);
    setFileError(null);
    try {
      await postRoute("doctor/finalize", finalizeBody(report, verdict, form, view));
      setFiled(true);
      timers.later(() => navigate("/audit"), FILED_REDIRECT_MS);
    } catch (failure) {
      setFileError(errorMessage(failure));
    } finally {
      setFiling(false);
    }
  };

  return {
    form,
    setField: (patch: Partial<ImportForm>) =>
      setForm((f) => ({ ...f, ...patch, ...(patch.intendedTitle !== undefined ? { roleSlug: roleSlug(patch.intendedTitle) } : {}) })),
    screening, error, report, view, verdict, filing, filed, fileError,
    run: () => void screen(form),
    choose: (v: Verdict) => {
      setVerdict(v);
      setFileError(null);
    },
    file: () => void file(),
  };
}

export type ImportScreenState = ReturnType<typeof useImportScreen>;
