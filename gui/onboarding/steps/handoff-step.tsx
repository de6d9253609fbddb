export interface HandoffProps {
  error?: string;
  launching: boolean;
  onBack(): void;
  onRetry(): void;
}

export function HandoffStep({ error, launching, onBack, onRetry }: HandoffProps) {
  if (!error) {
    return (
      <section className="wz-welcome-screen">
        <div className="wz-welcome-inner">
          <div className="wz-eyebrow hero">
            <span className="wz-pulse lg" aria-hidden="true" />
            Dashboard
          </div>
          <h1 className="wz-h1-hero">Control Room opens next</h1>
          <div className="wz-loading-label">Opening</div>
        </div>
      </section>
    );
  }
  return (
    <section className="wz-welcome-screen">
      <div className="wz-welcome-inner">
        <div className="wz-eyebrow hero">Setup needs attention</div>
        <h1 className="wz-h1-hero">The dashboard is not ready yet.</h1>
        <p className="wz-lede">ZELK could not finish creating the project. The dashboard was not opened.</p>
        <div className="wz-setup-error" role="alert">
          {error}
        </div>
        <div className="wz-welcome-actions">
          <button type="button" className="wz-btn wz-btn-secondary" onClick={onBack}>
            Back
          </button>
          <button type="button" className="wz-btn wz-btn-primary" disabled={launching} onClick={onRetry}>
            Try again
          </button>
        </div>
      </div>
    </section>
  );
}
