// What Chromium does while `act` runs, by its own account.

/** In microseconds, as all times of a trace. */
const REFRESH_INTERVAL = 16_667;
const RASTER_TASK = "TaskGraphRunner::RunTask";
const COMPOSITORS = ["Compositor", "VizCompositorThread"];

async function record(page, categories, act) {
  const browser = page.context().browser();
  await browser.startTracing(page, { categories });
  await act();
  return JSON.parse(await browser.stopTracing()).traceEvents.sort((a, b) => a.ts - b.ts);
}

const named = (events, ...names) => events.filter(({ name }) => names.includes(name));

export async function countActivity(page, act) {
  const events = await record(page, ["devtools.timeline"], act);
  return { wakeUps: named(events, "TimerFire", "FireAnimationFrame").length, repaints: named(events, "Paint").length };
}

/**
 * The milliseconds of processor time of each frame that is drawn, summed over the threads that have a part in it: the
 * page's own (input, script, style, layout, paint), those that rasterise, and those that composite.
 */
export async function timeFrames(page, act) {
  const events = await record(page, ["toplevel", "disabled-by-default-devtools.timeline.frame"], act);
  const shown = new Map(named(events, "ActivateLayerTree").map(({ ts, args }) => [args.frameId, ts]));
  const frames = named(events, "BeginMainThreadFrame").map(({ ts, args }) => {
    return { start: ts, end: shown.get(args.data.frameId) + REFRESH_INTERVAL, cost: 0 };
  });

  const threadNames = new Map(named(events, "thread_name").map(({ tid, args }) => [tid, args.name]));
  for (const { name, tid, ts, tdur = 0 } of named(events, "ThreadControllerImpl::RunTask", RASTER_TASK)) {
    // The page's thread works towards a frame; the others finish it.
    let frame;
    if (threadNames.get(tid) === "CrRendererMain") {
      frame = frames.find(({ start }) => start >= ts);
    } else if (name === RASTER_TASK || COMPOSITORS.includes(threadNames.get(tid))) {
      frame = frames.findLast(({ start, end }) => start <= ts && ts < end);
    }
    if (frame) frame.cost += tdur / 1000;
  }
  // One in which nothing changed has no end.
  return frames.filter(({ end }) => end).map(({ cost }) => cost);
}
